// Obstacle decorations that need more than one picture per cell (cake bombs,
// colour factories, charge stones, popcorn) and the wind over a cell.
#include <algorithm>
#include <string>

#include "base/PUI.h"
#include "board/LevelMap.h"
#include "engine/Engine.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "game/PanelGame.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

// Draws the extra pictures some obstacles need on top of a cell's sprite, and rebuilds the wind
// pictures of a cell. The symbol path picks a branch by stone kind, starts a looping movie on the
// sprite, then finds nodes inside that movie by name and shows, hides or fills them from the
// cell's layer count and colour. The wind path works from the panel's two wind sprite matrices,
// removing what is there before it reads the cell. Both only read the board data; what they change
// is the pictures.
constexpr const char* kSymbolFolder = "csb/tamber_ui_spine_symbol/";
constexpr float kCentre = 64.0f;

// The board test comes before the casts, because a negative row or column would turn into a huge
// index. Off the board the result is null, so callers must test it.
Cell* cell_at(LevelMap* map, int row, int col) {
  return map->is_on_board(row, col) ? map->cells[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

// Of the children prefix1..prefixN only the one numbered `shown` is visible.
void show_only(Node* root, const std::string& prefix, int count, int shown) {
  // Numbering starts at 1, so a `shown` of 0, or one above `count`, hides every picture. Numbers
  // with no node are skipped.
  for (int j = 1; j <= count; ++j)
    if (Node* node = PUI::of_find_by_name(root, prefix + std::to_string(j))) node->setVisible(j == shown);
}

Node* looping_movie(SpriteSymbol* sprite, const std::string& file, float x, float y, const std::string& name) {
  Node* movie = PUI::of_create_movie_by_csb_repeatforever(sprite, std::string(kSymbolFolder) + file, x, y, 0, 1.0f);
  if (movie != nullptr) movie->setName(name);
  return movie;
}

}  // namespace

// A cake bomb spans 2 x 2 cells, its anchor at the lower left:
//   11 12        (A: kinds 10..13, B: 20..23)
//   10 13
// Any quarter redraws the layer marks of all four from the anchor.
void PanelGame::of_init_symbol_big(int row, int col, Cell* cell, SpriteSymbol* sprite) {
  LevelMap* map = g != nullptr ? g->level_map : nullptr;
  if (map == nullptr || cell == nullptr || sprite == nullptr) return;
  if (cell->symbol != SYMBOL_STONE || cell->stone_layers < 1) return;
  const int kind = cell->stone;

  const bool cakeA = kind >= STONE_CAKE_A_FIRST && kind <= STONE_CAKE_A_LAST;
  const bool cakeB = kind >= STONE_CAKE_B_FIRST && kind <= STONE_CAKE_B_LAST;
  if (cakeA || cakeB) {
    // The last digit gives the quarter: 0 is the anchor, 1 above it, 2 diagonal, 3 to its right.
    // Kind 22 at row 5, column 4 is part 2, so its anchor is row 4, column 3.
    const int part = kind % 10;
    if (part != 0) {
      const int anchorRow = part == 3 ? row : row - 1;
      const int anchorCol = part == 1 ? col : col - 1;
      if (!map->is_on_board(anchorRow, anchorCol)) return;
      SpriteSymbol* anchorSprite = symbolSprites[static_cast<size_t>(anchorRow)][static_cast<size_t>(anchorCol)];
      of_init_symbol_big(anchorRow, anchorCol, cell_at(map, anchorRow, anchorCol), anchorSprite);
      return;
    }
    // With the anchor on the board, the upper right cell being on it too means all four quarters
    // are.
    if (!map->is_on_board(row + 1, col + 1)) return;
    Node* movie = sprite->getChildByName("node_symbol_cakebomb_showing");
    // The movie is looked up by name first, so redrawing after a hit on any quarter reuses it
    // instead of stacking another one.
    if (movie == nullptr)
      movie = looping_movie(sprite, cakeA ? "cakebomb/cakebomb_a.csb" : "cakebomb/cakebomb_b.csb", 128.0f, 128.0f,
                            "node_symbol_cakebomb_showing");
    if (movie == nullptr) return;
    // The order must match the last digit of the kinds, since index i also selects node_angle0 to
    // node_angle3.
    const Cell* quarters[4] = {cell, cell_at(map, row + 1, col), cell_at(map, row + 1, col + 1),
                               cell_at(map, row, col + 1)};
    for (int i = 0; i < 4; ++i) {
      Node* angle = PUI::of_find_by_name(movie, "node_angle" + std::to_string(i));
      if (angle == nullptr) continue;
      // A quarter with no layers left passes 0, which hides all its layer pictures while the
      // others keep theirs.
      show_only(angle, "sp_layer", cakeA ? 3 : 6, quarters[i] != nullptr ? quarters[i]->stone_layers : 0);
    }
    return;
  }

  if (kind == STONE_FACTORY) {
    const int layers = cell->stone_layers;
    const int colour = cell->stone_color;
    if (layers > 4 || colour < 0 || colour > 7) return;
    // One or two layers share stage 1, three give stage 2 and four give stage 3.
    const int stage = layers <= 2 ? 1 : (layers == 3 ? 2 : 3);
    // Only the six colours in play have factory pictures.
    const std::string file = colour <= 5 ? "factory_" + std::to_string(colour) + "_" + std::to_string(stage) + ".csb"
                                         : std::string("factory_0_1.csb");
    Node* movie = looping_movie(sprite, file, kCentre, kCentre, "node_color_factory");
    if (movie == nullptr) return;
    // Squash and dip run side by side, 0.4 seconds in all, and both end at the starting scale and
    // position.
    movie->runAction(Spawn::create(
        Sequence::create(ScaleTo::create(0.2f, 1.0f, 0.8f), ScaleTo::create(0.2f, 1.0f, 1.0f)),
        Sequence::create(MoveTo::create(0.2f, Vec2(kCentre, 52.4f)), MoveTo::create(0.2f, Vec2(kCentre, kCentre)))));
    return;
  }

  if (kind == STONE_CHARGE) {
    const int colour = cell->stone_color;
    if (colour < 0 || colour > 7) return;
    Node* movie = looping_movie(sprite, "symbol_stone_40_node.csb", kCentre, kCentre, "node_charge_gaming");
    if (movie == nullptr) return;
    if (Node* toolNode = PUI::of_find_by_name(movie, "node_tool")) {
      if (Sprite* tool = Sprite::createWithSpriteFrameName("charge_tool_" + std::to_string(cell->charge_tool) + ".png")) {
        tool->setScale(0.96f);
        toolNode->addChild(tool, 1, "charge_tool_gaming");
      }
    }
    if (Node* frameNode = PUI::of_find_by_name(movie, "node_frame")) {
      if (Sprite* frame = Sprite::createWithSpriteFrameName("symbol_charge_frame" + std::to_string(colour) + ".png"))
        frameNode->addChild(frame, 1);
    }
    if (Node* barNode = PUI::of_find_by_name(movie, "node_bar")) {
      if (Sprite* ring = Sprite::createWithSpriteFrameName("batch_back_128.png")) {
        if (ProgressTimer* bar = ProgressTimer::create(ring)) {
          bar->setType(ProgressTimer::Type::RADIAL);
          bar->setMidpoint(Vec2(0.5f, 0.5f));
          bar->setScale(1.6f);
          const int need = map->chargeNeed;
          // The last layer is not counted as missing charge: with a need of 5 and 3 layers left,
          // (5 - 2) * 100 / 5 fills the ring to 60 percent, and 1 layer left fills it. A need
          // below 1 shows a full ring and avoids dividing by zero.
          const float percent =
              need < 1 ? 100.0f
                       : static_cast<float>(need - std::max(cell->stone_layers - 1, 0)) * 100.0f /
                             static_cast<float>(need);
          bar->setPercentage(percent);
          barNode->addChild(bar, 1, "bar_charge_circle_gaming");
        }
      }
    }
    return;
  }

  if (kind == STONE_FIREFLY) {
    Node* movie = looping_movie(sprite, "symbol_baomihua.csb", kCentre, kCentre, "node_firfly_gaming");
    if (movie != nullptr) show_only(movie, "sp_baomihua", 5, cell->stone_layers);
  }
}

void PanelGame::of_reset_wind_single(int row, int col) {
  LevelMap* map = g != nullptr ? g->level_map : nullptr;
  if (map == nullptr || !map->is_on_board(row, col) || windSprites.size() != static_cast<size_t>(map->rows) ||
      windSprites2.size() != static_cast<size_t>(map->rows))
    return;
  // These are references into the matrices, so the null and the new sprite assigned below are
  // stored there directly.
  Sprite*& marker = windSprites[static_cast<size_t>(row)][static_cast<size_t>(col)];
  Sprite*& spinner = windSprites2[static_cast<size_t>(row)][static_cast<size_t>(col)];
  if (marker != nullptr) marker->removeFromParentAndCleanup(true);
  if (spinner != nullptr) spinner->removeFromParentAndCleanup(true);
  // Cleared at once, so that an early return or a failed create leaves no pointer to a removed
  // sprite.
  marker = nullptr;
  spinner = nullptr;
  const Cell* cell = cell_at(map, row, col);
  if (cell == nullptr || symbolLayer == nullptr) return;
  const Vec2 centre = of_cell_center(row, col);
  if (cell->wind == 1 || cell->wind == 2) {
    marker = Sprite::createWithSpriteFrameName("wind_broken.png");
    if (marker != nullptr) {
      marker->setPosition(centre);
      marker->setScale(scaleX, scaleY);
      symbolLayer->addChild(marker, 4);
    }
  }
  // Wind 2 gets both pictures, the spinner one level above the marker; wind 1 gets the marker
  // alone, and other values leave the cell bare.
  if (cell->wind == 2) {
    spinner = Sprite::createWithSpriteFrameName("wind.png");
    if (spinner != nullptr) {
      spinner->setPosition(centre);
      spinner->setScale(scaleX, scaleY);
      spinner->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
      symbolLayer->addChild(spinner, 5);
    }
  }
}
