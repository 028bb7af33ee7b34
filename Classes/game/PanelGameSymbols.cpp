// The cell sprites: the stack of pictures that draws one cell (jelly, bear,
// candy with its decorations, oil, lock, wind), rebuilt whenever the cell
// changes. The old pictures leave first (at once, after the post delay, or
// with a small animation) so a cell can be redrawn inside its own clearing.
#include <string>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Engine.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "game/PanelGame.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"
#include "manager/TrackManager.h"

using namespace engine;

namespace {

constexpr const char* kBatchBack = "batch_back_128.png";
constexpr float kCentre = 64.0f;  // centre of a 128-px board picture

// Removes a node after a delay (at once for none).
void remove_after(Node* node, float seconds) {
  if (node == nullptr) return;
  if (seconds <= 0.0f) {
    node->removeFromParentAndCleanup(true);
    return;
  }
  node->runAction(Sequence::create(DelayTime::create(seconds), RemoveSelf::create()));
}

// Hidden until the delay has passed.
void show_after(Node* node, float seconds) {
  if (node == nullptr || seconds <= 0.0f) return;
  node->setVisible(false);
  node->runAction(Sequence::create(DelayTime::create(seconds), Show::create()));
}

Sprite* add_frame(Node* parent, const std::string& frame, const Vec2& position, int z) {
  if (parent == nullptr) return nullptr;
  Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) return nullptr;
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

bool is_colour(int64_t symbol) { return symbol >= 0 && symbol <= 7; }

// The candy goal of a colour is still open.
bool is_open_collect_goal(int64_t colour) {
  const LevelTarget* target = g != nullptr ? g->level_target : nullptr;
  if (target == nullptr || !is_colour(colour)) return false;
  const int64_t goals[8] = {target->goal.s0, target->goal.s1, target->goal.s2, target->goal.s3,
                            target->goal.s4, target->goal.s5, target->goal.s6, target->goal.s7};
  const int64_t done[8] = {target->progress.s0, target->progress.s1, target->progress.s2, target->progress.s3,
                           target->progress.s4, target->progress.s5, target->progress.s6, target->progress.s7};
  return goals[colour] > 0 && done[colour] < goals[colour];
}

template <class T>
T*& slot(PanelGame::Matrix<T*>& matrix, int row, int col) {
  return matrix[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

}  // namespace

void PanelGame::of_init_symbol_create_sp_matrix(Matrix<Sprite*>& matrix) {
  const LevelMap* map = g != nullptr ? g->level_map : nullptr;
  matrix = PF::create_matrix<Sprite*>(map ? map->rows : 0, map ? map->columns : 0, nullptr);
}

void PanelGame::of_init_symbol_create_sp_matrix(Matrix<SpriteSymbol*>& matrix) {
  const LevelMap* map = g != nullptr ? g->level_map : nullptr;
  matrix = PF::create_matrix<SpriteSymbol*>(map ? map->rows : 0, map ? map->columns : 0, nullptr);
}

void PanelGame::of_init_symbols() {
  const LevelMap* map = g != nullptr ? g->level_map : nullptr;
  if (map == nullptr) return;
  of_init_symbol_create_sp_matrix(jellySprites);
  of_init_symbol_create_sp_matrix(bearSprites);
  of_init_symbol_create_sp_matrix(symbolSprites);
  of_init_symbol_create_sp_matrix(oilSprites);
  of_init_symbol_create_sp_matrix(lockSprites);
  of_init_symbol_create_sp_matrix(windSprites);
  of_init_symbol_create_sp_matrix(windSprites2);
  footclothNodes = PF::create_matrix<Node*>(map->rows, map->columns, nullptr);
  coveringNodes = PF::create_matrix<Node*>(map->rows, map->columns, nullptr);
  bigStoneNodes = PF::create_matrix<Node*>(map->rows, map->columns, nullptr);
  for (int r = 0; r < map->rows; ++r)
    for (int c = 0; c < map->columns; ++c) of_init_symbol_single(r, c);
}

Node* PanelGame::of_init_back_create_batch(const std::string& texture, int z, bool antiAlias) {
  if (panelNode == nullptr) return nullptr;
  SpriteBatchNode* batch = SpriteBatchNode::create(texture, 29);
  if (batch == nullptr) return nullptr;
  if (Texture2D* tex = batch->getTexture()) {
    if (antiAlias)
      tex->setAntiAliasTexParameters();
    else
      tex->setAliasTexParameters();
  }
  batch->setAnchorPoint(Vec2(0.0f, 0.0f));
  batch->setPosition(origin);
  panelNode->addChild(batch, z);
  return batch;
}

void PanelGame::of_init_symbol_single(int row, int col) {
  LevelMap* map = g != nullptr ? g->level_map : nullptr;
  if (map == nullptr || !map->is_on_board(row, col) || symbolSprites.size() != static_cast<size_t>(map->rows))
    return;
  Cell* cell = map->cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
  if (cell == nullptr || cell->map != 1) return;
  if (postDelay < 0.0f) postDelay = 0.0f;
  const float d = postDelay;
  const Vec2 centre = of_cell_center(row, col);

  // Jelly.
  {
    Sprite*& jelly = slot(jellySprites, row, col);
    if (jelly != nullptr) {
      jelly->setLocalZOrder(1);
      remove_after(jelly, d + 0.1f);
      jelly = nullptr;
    }
    if (cell->jelly >= 1) {
      jelly = add_frame(jellyLayer, "jelly" + std::to_string(cell->jelly) + ".png", centre, 0);
      if (jelly != nullptr) jelly->setScale(scaleX, scaleY);
    }
  }

  // Jelly bear, drawn from its lower-left cell across its w x h cells.
  {
    Sprite*& bear = slot(bearSprites, row, col);
    if (bear != nullptr) {
      remove_after(bear, 0.3f);
      bear = nullptr;
    }
    if (cell->bear == 1) {
      const float w = static_cast<float>(cell->bear_cols) * cellWidth;
      const float h = static_cast<float>(cell->bear_rows) * cellHeight;
      const Vec2 middle((static_cast<float>(col) + static_cast<float>(cell->bear_cols) * 0.5f) * cellWidth,
                        (static_cast<float>(row) + static_cast<float>(cell->bear_rows) * 0.5f) * cellHeight);
      bear = add_frame(jellyLayer, "jellybear.png", middle, -1);
      if (bear != nullptr) {
        const Size size = bear->getContentSize();
        if (size.width > 0.0f && size.height > 0.0f)
          bear->setScale(std::min(w, h) / size.width, std::max(w, h) / size.height);
        if (w > h) bear->setRotation(90.0f);
      }
    }
  }

  // The old candy leaves.
  bool shrinking = false;
  if (SpriteSymbol*& old = slot(symbolSprites, row, col); old != nullptr) {
    SpriteSymbol* sprite = old;
    old = nullptr;
    if (cell->symbol >= 0 && cell->color2 >= 0 && colourChangeRedraw) {
      shrinking = true;
      sprite->runAction(
          Sequence::create(DelayTime::create(0.2f), ScaleTo::create(0.2f, 0.0f), RemoveSelf::create()));
    } else if (sprite->symbol < 0 || sprite->symbol > 8 || cell->tool == TOOL_SAME) {
      if (d > 0.0001f) {
        sprite->setLocalZOrder(2);
        remove_after(sprite, d);
      } else {
        sprite->removeFromParentAndCleanup(true);
      }
    } else if (is_open_collect_goal(sprite->symbol)) {
      // Its picture flies to the goal instead.
      sprite->removeFromParentAndCleanup(true);
    } else if (const CellPos target = map->combineTarget[static_cast<size_t>(row)][static_cast<size_t>(col)];
               map->is_on_board(target.row, target.column)) {
      sprite->runAction(Sequence::create(
          EaseCubicActionIn::create(MoveTo::create(0.1f, of_cell_center(target.row, target.column))),
          RemoveSelf::create()));
    } else if (sprite->tool == 1 || sprite->tool == 2 || sprite->tool == 4 || sprite->tool == 5 ||
               sprite->tool == 6 || sprite->tool == 7 || sprite->tool == 10) {
      sprite->removeFromParentAndCleanup(true);
    } else {
      sprite->runAction(Sequence::create(DelayTime::create(d), ScaleTo::create(0.06f, 1.2f * scaleX),
                                         EaseCubicActionIn::create(ScaleTo::create(0.16f, 0.0f)),
                                         RemoveSelf::create()));
    }
  }

  if (cell->symbol >= 0) {
    std::string name = cell->of_get_tex_file_symbol(g->ib_use_line_movie);
    // A name too short to be a picture, or one the sheets lack, shows the
    // transparent picture; the level's first such cell is reported.
    if (name.size() <= 3 || SpriteFrameCache::getInstance()->getSpriteFrameByName(name) == nullptr) {
      name = kBatchBack;
      if (!errorLogged) {
        errorLogged = 1;
        if (g->track_manager != nullptr)
          g->track_manager->of_track_error_event("of_init_symbol_single error_level:" + std::to_string(g->game_level));
      }
    }
    const std::string skin = cell->of_get_tool_ani_name();
    if (!skin.empty()) name = kBatchBack;  // the special is drawn by its skeleton
    SpriteSymbol* sprite = SpriteSymbol::createWithSpriteFrameName(name, this);
    Node* parent = cell->symbol == SYMBOL_STONE ? obstacleLayer : symbolLayer;
    if (sprite != nullptr && parent != nullptr) {
      sprite->pictureName = name;
      sprite->symbol = cell->symbol;
      sprite->stone = cell->stone;
      sprite->tool = cell->tool;
      sprite->setPosition(centre);
      sprite->setScale(scaleX, scaleY);
      parent->addChild(sprite, cell->symbol == SYMBOL_STONE ? -1 : 1);
      slot(symbolSprites, row, col) = sprite;
      const Vec2 middle(kCentre, kCentre);

      if (!skin.empty() && g->skeleton_symbol != nullptr) {
        auto* data = static_cast<SkeletonData*>(g->skeleton_symbol);
        if (SkeletonAnimation* special = SkeletonAnimation::createWithData(data)) {
          special->setPosition(middle);
          special->setName("spine_symbol");
          special->setSkin(skin);
          special->setAnimation(0, "normal", true);
          sprite->addChild(special, 0);
        }
      }
      if (cell->tool == TOOL_SAME) {
        if (Node* glow = PUI::of_create_movie_by_csb_repeatforever(sprite, "csb/tamber_effect_2021/ani_same_daiji.csb",
                                                                   kCentre, kCentre, -1, 1.0f))
          show_after(glow, 1.0f);
        if (ParticleSystemQuad* stars = ParticleSystemQuad::create("particle/play_effect_particle_daoju_star.plist")) {
          stars->setPosition(middle);
          sprite->addChild(stars);
        }
      }
      if (cell->symbol == SYMBOL_STONE) of_init_symbol_big(row, col, cell, sprite);
      if (cell->symbol == SYMBOL_CHOCOLATE) {
        const std::string file = cell->chocolate == 2 ? "csb/tamber_ui_spine_symbol/symbol_chocolate2.csb"
                                                      : "csb/tamber_ui_spine_symbol/symbol_chocolate1.csb";
        PUI::of_create_movie_by_csb_retain(sprite, file, kCentre, kCentre, 1, 1.0f);
      }
      if (cell->symbol == SYMBOL_MOVE_STONE && cell->move_kind == MOVE_GHOST && cell->move_layers == 1) {
        PUI::of_create_movie_by_csb_repeatforever(sprite, "csb/tamber_ui_spine_symbol/symbol_ghost.csb", kCentre,
                                                  kCentre, 9, 1.0f);
        sprite->setLocalZOrder(9);
      }
      const std::string overlay = cell->of_get_tex_file_overlay();
      if (overlay.size() > 3) {
        if (cell->tool == TOOL_ADD_SECONDS || cell->tool == TOOL_ADD_MOVES)
          add_frame(sprite, overlay, Vec2(80.0f, 80.0f), 1);
        else if (cell->tool == TOOL_TIMER_BOMB)
          add_frame(sprite, overlay, timerBombIconOffset, 1);
      }
      if (g->ib_use_line_movie && is_colour(cell->symbol) &&
          (cell->tool == TOOL_LINE_ROW || cell->tool == TOOL_LINE_COL)) {
        if (Sprite* line = add_frame(sprite, "symbol_line0.png", middle, 2)) {
          if (cell->tool == TOOL_LINE_COL) line->setRotation(90.0f);
          std::vector<SpriteFrame*> frames;
          for (int k = 0; k < 4; ++k) {
            SpriteFrame* frame =
                SpriteFrameCache::getInstance()->getSpriteFrameByName("symbol_line" + std::to_string(k) + ".png");
            if (frame != nullptr) frames.push_back(frame);
          }
          if (!frames.empty())
            line->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f))));
        }
      }
      if (cell->coin == 1 || cell->coin == 2) {
        if (Sprite* coin = add_frame(sprite, "coin" + std::to_string(cell->coin) + ".png", Vec2(80.0f, 30.0f), 3))
          coin->setScale(1.3f);
      }
      if (cell->collect_type >= 1) {
        const Size size = sprite->getContentSize();
        if (Sprite* mark = add_frame(sprite, "target_collect" + std::to_string(cell->collect_type) + ".png",
                                     Vec2(size.width * 0.5f + 32.0f, size.height * 0.5f + 32.0f), 1000))
          mark->setScale(0.5f);
      }
      if (is_colour(cell->color2) && is_colour(cell->symbol)) {
        add_frame(sprite, "change.png", middle, 4);
        if (shrinking) {
          sprite->setScale(0.0f);
          sprite->runAction(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.2f, scaleX, scaleY)));
        }
      }
      if (cell->symbol == SYMBOL_GOODS_12 || cell->symbol == SYMBOL_GOODS_13) {
        const std::string file = cell->symbol == SYMBOL_GOODS_12 ? "csb/tamber_ui_spine_symbol/symbol_f12.csb"
                                                                 : "csb/tamber_ui_spine_symbol/symbol_f13.csb";
        PUI::of_create_movie_by_csb_repeatforever(sprite, file, kCentre, kCentre, 9, 1.0f);
      }
      if (cell->ready)
        sprite->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(0.5f, 160), FadeTo::create(0.5f, 255))));
      if (cell->moveoil >= 1) add_frame(sprite, "moveoil" + std::to_string(cell->moveoil) + ".png", middle, 99);
      // A timer bomb shows its count at once.
      if (cell->tool != TOOL_TIMER_BOMB) show_after(sprite, d);
    }
  }

  // Oil and lock: the old layer stays on top until just after the new one shows.
  auto cover = [&](Sprite*& sprite, const std::string& prefix, int layers, int oldZ, int z) {
    if (sprite != nullptr) {
      sprite->setLocalZOrder(oldZ);
      remove_after(sprite, d + 0.1f);
      sprite = nullptr;
    }
    if (layers < 1) return;
    sprite = add_frame(symbolLayer, prefix + std::to_string(layers) + ".png", centre, z);
    if (sprite == nullptr) return;
    sprite->setScale(scaleX, scaleY);
    show_after(sprite, d);
  };
  cover(slot(oilSprites, row, col), "oil", cell->oil, 3, 2);
  if (Sprite* oil = slot(oilSprites, row, col)) oil->setOpacity(180);
  cover(slot(lockSprites, row, col), "lock", cell->lock, 4, 3);

  of_reset_wind_single(row, col);
  of_covering_ui_refresh(row, col, false);
  of_bigstone_ui_refresh(row, col, false);
}
