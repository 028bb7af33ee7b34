// Small services of the board: the idle hint, the board shake after big
// blasts, the in-level video gift button, and two helpers no screen uses.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/PUI.h"
#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "engine/Engine.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

// Keeps the board lively between moves and offers a few effects that can be called on their own.
// of_play_hint counts its own calls and wiggles a suggested move when the count is reached, while
// play_panel_shake limits how often the board shakes. Both keep their state in members of
// PanelGame, and the board itself is read through the shared g.
LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

// Idle seconds before the hint wiggles a move; shorter while the tutorial shows.
constexpr int64_t kHintTicks = 7;
// Used instead of kHintTicks while the map's helpOn is set.
constexpr int64_t kHintTicksTutorial = 2;
// Least number of seconds between two accepted shakes.
constexpr double kShakeGap = 2.0;

}  // namespace

void PanelGame::of_play_hint() {
  LevelMap* map = board_map();
  if (map == nullptr || busy != 0) return;
  // The move and time limits count only when their total is at least 1, so a level without a move
  // limit still gets hints with moves_left at 0.
  if (g->moves_total >= 1 && g->moves_left <= 0) return;
  if (g->time_total >= 1 && g->time_left <= 0) return;
  ++hintIdleTicks;
  // Only calls that get past the checks above are counted, so a busy board pauses the count
  // without resetting it. With kHintTicks the seventh counted call shows the hint, and the count
  // starts again from 0.
  if (hintIdleTicks != (map->helpOn ? kHintTicksTutorial : kHintTicks)) return;
  hintIdleTicks = 0;
  if (map->matchEngine == nullptr) return;
  of_fit_sprite_matrix();
  for (const CellPos& p : map->matchEngine->of_get_hint_move()) {
    if (!map->is_on_board(p.row, p.column)) continue;
    SpriteSymbol* sprite = symbolSprites[p.row][p.column];
    if (sprite == nullptr) continue;
    // Swings 30 degrees each way and ends at 0, so the candy stands straight again after 1.2 s.
    // The tag lets this action be found and stopped by itself.
    Action* wiggle = Sequence::create(RotateTo::create(0.2f, 30.0f), RotateTo::create(0.4f, -30.0f),
                                      RotateTo::create(0.4f, 30.0f), RotateTo::create(0.2f, 0.0f));
    wiggle->setTag(SpriteSymbol::TAG_HINT);
    sprite->runAction(wiggle);
    // Recorded once: a candy hinted again and again keeps one entry.
    if (std::find(sprite->tags.begin(), sprite->tags.end(), SpriteSymbol::TAG_HINT) == sprite->tags.end())
      sprite->tags.push_back(SpriteSymbol::TAG_HINT);
  }
  if (layerGame != nullptr && layerGame->panelUp != nullptr) layerGame->panelUp->of_girl_thinking();
}

void PanelGame::play_panel_shake(float delay) {
  const double now = engine::now();
  // The gap is measured from accepted requests, not from when the shake plays. After one at 10.0
  // s, a request at 11.5 s is dropped and one at 12.0 s goes through. fabs lets shakes resume even
  // if the clock has jumped back by 2 s or more.
  if (std::fabs(now - lastShakeTime) < kShakeGap) return;
  lastShakeTime = now;
  of_run_delayed(delay, [this] {
    if (panelNode != nullptr) panelNode->runAction(BoardEffects::of_create_shake(0.5f, 8.0f, 2));
  });
}

void PanelGame::of_show_video_box_button() {
  if (layerGame == nullptr) return;
  Node* button = PUI::of_find_by_name(layerGame, "button_video_box_gaming");
  if (button == nullptr) return;
  // Only a widget can be enabled; any other node of that name still gets the effect below.
  if (auto* widget = dynamic_cast<ui::Widget*>(button)) widget->setEnabled(true);
  videoBox.buttonShowing = 1;
  if (Node* parent = PUI::of_find_by_name(button, "node_spine_parent")) {
    parent->setVisible(true);
    PUI::of_create_movie_by_csb_once(parent, "csb/tamber_effect_2021/ani_hecheng.csb", 0.0f, 0.0f, 1, 1.0f);
  }
  g->play_sound("ttllxx_sfx/sound_add_charge.mp3");
}

void PanelGame::of_play_need_frames() {
  LevelMap* map = board_map();
  if (map == nullptr || effectLayer == nullptr) return;
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      const Cell* cell = map->cells[r][c];
      // Frames just the playable cells holding a candy or colour bomb that have hits waiting in
      // pendingHits.
      if (cell->map != 1 || cell->symbol > SYMBOL_COLORLESS || map->pendingHits[r][c].hits.empty()) continue;
      Sprite* frame = Sprite::createWithSpriteFrameName("selected_frame.png");
      if (frame == nullptr) continue;
      frame->setPosition(of_cell_center(r, c));
      frame->setScale(scaleX, scaleY);
      effectLayer->addChild(frame);
      // Each frame removes itself after 0.3 s, so nothing has to keep track of it.
      frame->runAction(Sequence::create(DelayTime::create(0.3f), RemoveSelf::create()));
    }
  }
}

void PanelGame::of_reset_symbols() {
  for (auto& row : symbolSprites)
    for (SpriteSymbol* sprite : row)
      if (sprite != nullptr) sprite->of_reset_path();
}
