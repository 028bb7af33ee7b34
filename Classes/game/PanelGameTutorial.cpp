// The tutorial overlay, which darkens the screen except for the cells (or the
// booster button) the player must use, with a picture and a looping hand;
// and the footcloth drawings, one looping scene file per footcloth cell.
#include <algorithm>
#include <string>
#include <vector>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Engine.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"

using namespace engine;

namespace {

const std::string kHands = "csb/tamber_effect_2021/";

LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

// The record of the level's helping booster; null when none is named.
MagicItem* helping_booster(const LevelMap* map) {
  if (map == nullptr || map->helpingBooster.empty() || g == nullptr || g->player == nullptr) return nullptr;
  return g->player->of_get_magic(map->helpingBooster);
}

// The booster button's "panel_help_region" box in world space; false when
// the button or the box is missing.
bool help_region_box(const MagicItem* item, Rect& box) {
  if (item == nullptr || item->button == nullptr) return false;
  Node* region = PUI::of_find_by_name(item->button, "panel_help_region");
  if (region == nullptr) return false;
  box = PUI::of_get_world_rect(region);
  return true;
}

Node* loop_hand(Node* layer, const std::string& file, const Vec2& at, float scale) {
  return PUI::of_create_movie_by_csb_repeatforever(layer, kHands + file, at.x, at.y, 1, scale);
}

}  // namespace

// Builds the overlay in layers on panelNode: the dark sheet at 10 and the pictures above it at 11.
// Without helpOn nothing is shown.
void PanelGame::of_help_show() {
  LevelMap* map = board_map();
  if (map == nullptr || !map->helpOn || panelNode == nullptr) return;
  // Made before of_help_create_hand is called, which would otherwise create the node itself; both
  // then share this one.
  if (tutorialPictures == nullptr) {
    tutorialPictures = Node::create();
    tutorialPictures->setPosition(origin);
    panelNode->addChild(tutorialPictures, 11);
  }
  const int top = of_help_create_region();
  const Size visible = Director::getInstance()->getVisibleSize();
  // The picture stands on the top edge of the highest open row.
  const float x = tutorialPictures->convertToNodeSpace(Vec2(visible.width * 0.5f, 0.0f)).x;
  // Rows count upward from 0. With square cells of 100 and top = 3 this gives 50 + 350 = 400, the
  // upper edge of a row that spans 300 to 400.
  const float y = 0.5f * cellWidth + (static_cast<float>(top) + 0.5f) * cellHeight;
  of_help_create_hand();
  if (Sprite* picture = Sprite::create("pic/help/" + map->helpPicture)) {
    picture->setAnchorPoint(Vec2(0.5f, 0.0f));
    picture->setPosition(Vec2(x, y));
    tutorialPictures->addChild(picture, 2);
  }
}

// Takes the overlay down: the dark sheet goes at once, the pictures fade for 0.1 seconds and
// remove themselves. helpOn is switched off first, so of_help_show stays without effect until it
// is set again.
void PanelGame::of_help_refresh() {
  LevelMap* map = board_map();
  if (map != nullptr) map->helpOn = false;
  if (tutorialClip != nullptr) tutorialClip->removeFromParentAndCleanup(true);
  if (tutorialPictures != nullptr) tutorialPictures->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create()));
  // Both pointers are cleared while the old pictures may still be fading, so new nodes can be
  // built at once and no later call touches one that is about to remove itself.
  tutorialClip = nullptr;
  tutorialPictures = nullptr;
  // A helping booster still to be used keeps its button, and once selected
  // its target cells, in the clear.
  if (map != nullptr && !map->helpingBooster.empty()) {
    of_help_create_region();
    of_help_create_hand();
  }
}

// Darkens the screen with an inverted clip: the shapes drawn into the stencil are the places the
// black sheet leaves open. Returns the highest open row, or -1 when no cell is open.
int PanelGame::of_help_create_region() {
  LevelMap* map = board_map();
  if (map == nullptr || panelNode == nullptr) return -1;
  const Size visible = Director::getInstance()->getVisibleSize();
  ClippingNode* clip = ClippingNode::create();
  if (clip == nullptr) return -1;
  clip->setContentSize(visible);
  clip->setAnchorPoint(Vec2(0.0f, 0.0f));
  clip->setPosition(origin);
  clip->setInverted(true);
  panelNode->addChild(clip, 10);
  tutorialClip = clip;

  DrawNode* shapes = DrawNode::create();
  const Color4F white(1.0f, 1.0f, 1.0f, 1.0f);
  // A region whose row count does not fit the map is replaced by an empty one, so the marks can be
  // indexed by board row below.
  if (map->helpRegion.size() != static_cast<size_t>(map->rows))
    map->helpRegion = PF::create_matrix<int32_t>(map->rows, map->columns, 0);
  const bool booster = !map->helpingBooster.empty();
  if (MagicItem* item = helping_booster(map)) {
    Rect box;
    if (help_region_box(item, box)) {
      // The button lives in another part of the scene, so its box comes in world coordinates and
      // is converted into the clip's own space. The hole is a circle as wide as the box.
      const Vec2 centre = clip->convertToNodeSpace(Vec2(box.getMidX(), box.getMidY()));
      shapes->drawSolidCircle(centre, box.size.width * 0.5f, 0.0f, 50, white);
    }
    // The help has two steps. Until the booster is selected all cell marks are wiped and the
    // button alone is open; after that its target cells are opened as well.
    if (item->selected) {
      for (const CellPos& point : map->helpingBoosterPoints)
        if (map->is_on_board(point.row, point.column))
          map->helpRegion[static_cast<size_t>(point.row)][static_cast<size_t>(point.column)] = 1;
    } else {
      for (auto& row : map->helpRegion) std::fill(row.begin(), row.end(), 0);
    }
  }
  int top = -1;
  for (int r = 0; r < map->rows; ++r) {
    auto& marks = map->helpRegion[static_cast<size_t>(r)];
    for (int c = 0; c < map->columns && static_cast<size_t>(c) < marks.size(); ++c) {
      if (marks[static_cast<size_t>(c)] != 1) continue;
      const Vec2 low(static_cast<float>(c) * cellWidth, static_cast<float>(r) * cellHeight);
      shapes->drawSolidRect(low, low + Vec2(cellWidth, cellHeight), white);
      // For a booster the marks serve this drawing alone and are wiped as they are used. The marks
      // of an ordinary tutorial stay in helpRegion.
      if (booster) marks[static_cast<size_t>(c)] = 0;
      top = std::max(top, r);
    }
  }
  clip->setStencil(shapes);
  // The sheet reaches well past the screen: for a height of 1000 it runs from -500 to 1500, so a
  // shifted origin leaves no bright strip at the top or bottom.
  PUI::of_create_sprite_by_rect(clip, Rect(0.0f, -0.5f * visible.height, visible.width, 2.0f * visible.height),
                                "pic/pub/black_tex.png", 1);
  return top;
}

// Points the hand at the booster's button until it is selected; from then on, or without a
// booster, it shows the move the match engine suggests.
void PanelGame::of_help_create_hand() {
  LevelMap* map = board_map();
  if (map == nullptr || panelNode == nullptr) return;
  if (tutorialPictures == nullptr) {
    tutorialPictures = Node::create();
    tutorialPictures->setPosition(origin);
    panelNode->addChild(tutorialPictures, 12);
  }
  const float scale = 1.5f * scaleX;
  MagicItem* item = helping_booster(map);
  Rect box;
  if (item != nullptr && !item->selected && help_region_box(item, box)) {
    loop_hand(tutorialPictures, "help_hand_click.csb",
              tutorialPictures->convertToNodeSpace(Vec2(box.getMidX(), box.getMidY())), scale);
    return;
  }
  if (map->matchEngine == nullptr) return;
  const std::vector<CellPos> hint = map->matchEngine->of_get_hint_move();
  if (hint.empty()) return;
  const CellPos a = hint[0];
  // A hint of one cell is treated as a move onto itself, which fails both comparisons below and
  // ends at the clicking hand.
  const CellPos b = hint.size() > 1 ? hint[1] : a;
  if (a.column != b.column) {
    // The hand is placed on the left cell whichever way round the hint lists the pair: (2,5) with
    // (2,4) puts it at column 4.
    const CellPos& left = a.column < b.column ? a : b;
    loop_hand(tutorialPictures, "help_hand_left_right.csb", of_cell_center(left.row, left.column), scale);
  } else if (a.row != b.row) {
    // Row numbers grow upward, so the larger one is the upper cell.
    const CellPos& upper = a.row > b.row ? a : b;
    loop_hand(tutorialPictures, "help_hand_up_down.csb", of_cell_center(upper.row, upper.column), scale);
  } else {
    loop_hand(tutorialPictures, "help_hand_click.csb", of_cell_center(a.row, a.column), scale);
  }
}

// Adds a drawing for each footcloth cell that has none yet. Filled slots are skipped, so it can be
// called after every spread without stacking movies on a cell.
void PanelGame::of_footcloth_refresh() {
  LevelMap* map = board_map();
  if (map == nullptr || footclothLayer == nullptr) return;
  // When the row count does not match the map, the whole matrix is made new with empty slots, and
  // each footcloth cell is then drawn again.
  if (footclothNodes.size() != static_cast<size_t>(map->rows))
    footclothNodes = PF::create_matrix<Node*>(map->rows, map->columns, nullptr);
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      const Cell* cell = map->cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      auto& row = footclothNodes[static_cast<size_t>(r)];
      if (cell == nullptr || cell->footcloth != 1 || static_cast<size_t>(c) >= row.size() ||
          row[static_cast<size_t>(c)] != nullptr)
        continue;
      const Vec2 at = of_cell_center(r, c);
      row[static_cast<size_t>(c)] = PUI::of_create_movie_by_csb_retain(
          footclothLayer, "csb/tamber_ui_spine_symbol/symbol_footcloth.csb", at.x, at.y, 1, scaleX);
    }
  }
}

void PanelGame::of_footcloth_create_outer(int, int, float, float, float) {}
void PanelGame::of_footcloth_create_inner(int, int, float, float, float) {}
void PanelGame::of_footcloth_create_bar(int, int, float, float, float) {}
