// Board features that turn clears into new board content: charge stones,
// colour factories, the energy bar and its special, the in-level video gift
// box; and the timer-bomb countdown of the turn end.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/MatchEngine.h"
#include "engine/Engine.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelDown.h"
#include "game/PanelGame.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"

using namespace engine;

namespace {

PanelDown* panelDownOf(LayerGame* game) { return game ? game->panelDown : nullptr; }

// A node of the bottom panel, or null while the panel has none.
Node* panelDownNode(LayerGame* game, const std::string& name) {
  PanelDown* down = panelDownOf(game);
  return down && down->root ? PUI::of_find_by_name(down->root, name) : nullptr;
}

// The bar is full only while it is on and has a need of at least 1: a need
// of 0 would otherwise count as full for ever.
bool energyFull(const PlayerData* player) {
  return player != nullptr && player->charge_use && player->charge_need >= 1 &&
         player->charge_progress >= player->charge_need;
}

void refreshCharge(LayerGame* game) {
  if (PanelDown* down = panelDownOf(game)) down->of_refresh_charge();
}

}  // namespace

bool PanelGame::do_charge_stone_release() {
  LevelMap* map = g->level_map;
  if (map == nullptr) return false;
  for (int32_t r = 0; r < map->rows; ++r)
    for (int32_t c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      if (cell->symbol != SYMBOL_STONE || cell->stone != STONE_CHARGE || cell->stone_layers != 1) continue;
      const int32_t tool = cell->charge_tool;
      const int32_t colour = cell->stone_color;
      // Spent, but the stone holds its cell until its blast is cleared: a
      // fall running meanwhile must not fill the cell under its picture.
      // At 0 charges it takes no hits and is not released again.
      cell->stone_layers = 0;
      if (SpriteSymbol* sprite = of_cell_entry(symbolSprites, r, c)) {
        // The icon sits inside the stone's decoration movie, not on the sprite.
        if (Node* icon = PUI::of_find_by_name(sprite, "charge_tool_gaming")) {
          icon->runAction(Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0.1f, 1.3f),
                                           ScaleTo::create(0.1f, 1.1f), RotateBy::create(1.0f, 360.0f)));
        }
      }
      of_run_delayed(2.5f, [this, r, c, tool, colour] { do_clear_charge_screen_end(r, c, tool, colour); });
      of_run_cascade_step(2.8f, [this, r, c] {
        if (LevelMap* board = g->level_map; board != nullptr && board->is_on_board(r, c)) {
          Cell* spent = board->cells[r][c];
          if (spent->symbol == SYMBOL_STONE && spent->stone == STONE_CHARGE && spent->stone_layers < 1)
            spent->symbol = SYMBOL_EMPTY;
        }
        of_init_symbol_single(r, c);
        do_clear(EXCHANGE_NORMAL);
      });
      return true;
    }
  return false;
}

void PanelGame::do_clear_charge_screen_end(int row, int col, int tool, int colour) {
  LevelMap* map = g->level_map;
  if (map == nullptr || !map->is_on_board(row, col)) return;
  MatchEngine* engine_ = map->matchEngine;
  // Eight hits, so the blast goes through every cover a cell can carry.
  auto blast = [&](int32_t r, int32_t c) {
    for (int k = 0; k < 8; ++k) engine_->do_clear_cell_by_magic(r, c, false, false);
  };
  switch (tool) {
    case TOOL_LINE_ROW:
      for (int32_t c = 0; c < map->columns; ++c) blast(row, c);
      if (effects) effects->of_play_movie_line(row, col, 1, colour);
      g->play_sound("ttllxx_sfx/sound_tool_line.mp3");
      break;
    case TOOL_LINE_COL:
      for (int32_t r = 0; r < map->rows; ++r) blast(r, col);
      if (effects) effects->of_play_movie_line(row, col, 2, colour);
      g->play_sound("ttllxx_sfx/sound_tool_line.mp3");
      break;
    case TOOL_BOMB:
      for (int32_t r = row - 1; r <= row + 1; ++r)
        for (int32_t c = col - 1; c <= col + 1; ++c)
          if (map->is_on_board(r, c)) blast(r, c);
      if (effects) effects->of_play_movie_bomb(row, col);
      g->play_sound("ttllxx_sfx/sound_tool_bomb.mp3");
      break;
    default: break;
  }
}

void PanelGame::of_charge_stone_ui_refresh(int row, int col) {
  LevelMap* map = g->level_map;
  if (map == nullptr || !map->is_on_board(row, col)) return;
  SpriteSymbol* sprite = of_cell_entry(symbolSprites, row, col);
  if (sprite == nullptr) return;
  auto* bar = dynamic_cast<ProgressTimer*>(PUI::of_find_by_name(sprite, "bar_charge_circle_gaming"));
  if (bar == nullptr) return;
  const int32_t need = map->chargeNeed;
  const int32_t count = map->cells[row][col]->stone_layers;
  float p = 100.0f;
  if (need > 0) p = std::min(100.0f, static_cast<float>(need - std::max(count - 1, 0)) * 100.0f / need);
  // A ring that is not quite closed must not look closed.
  if (p > 98.0f && p < 100.0f) p = 98.0f;
  bar->setPercentage(std::max(p, 0.0f));
}

bool PanelGame::do_clear_factory_create(float& delay) {
  LevelMap* map = g->level_map;
  if (map == nullptr) return false;
  // Shared by every factory of this call, so two never pick the same cell.
  std::vector<std::vector<int32_t>> used(map->rows, std::vector<int32_t>(map->columns, 0));
  float flight = 0.7f;
  bool fired = false;
  static const Vec2 kCorner[4] = {{-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, -0.3f}, {-0.3f, -0.3f}};
  for (int32_t r = 0; r < map->rows; ++r)
    for (int32_t c = 0; c < map->columns; ++c) {
      Cell* factory = map->cells[r][c];
      if (factory->symbol != SYMBOL_STONE || factory->stone != STONE_FACTORY || factory->stone_layers != 1) continue;
      const int32_t colour = factory->stone_color;
      if (!is_color_symbol(colour)) continue;
      fired = true;
      g->play_sound("ttllxx_sfx/sound_create_factory.mp3");
      factory->stone_layers = 4;
      of_init_symbol_single(r, c);
      const Vec2 from = of_cell_center(r, c);
      const std::vector<CellPos> targets = map->of_get_pos_create_symbol_or_tool(4, colour, used);
      for (size_t k = 0; k < targets.size(); ++k) {
        const CellPos t = targets[k];
        Cell* target = map->cells[t.row][t.column];
        target->symbol = colour;
        target->tool = TOOL_NONE;
        target->color2 = -1;
        const Vec2 start = from + kCorner[k < 4 ? k : 0] * cellWidth;
        const Vec2 to = of_cell_center(t.row, t.column);
        const float d = 2.0f * start.distance(to) / 480.0f;
        flight = std::max(flight, d);
        Sprite* sprite = Sprite::createWithSpriteFrameName("f" + std::to_string(colour) + ".png");
        if (sprite == nullptr || effectLayer == nullptr) {
          // No picture to fly: the candy still has to appear.
          of_init_symbol_single(t.row, t.column);
          continue;
        }
        sprite->setPosition(start);
        sprite->setScale(scaleX * 0.5f, scaleY * 0.5f);
        effectLayer->addChild(sprite, 1);
        ++animationLock;
        sprite->runAction(Sequence::create(
            Spawn::create(ScaleTo::create(0.3f, 1.1f * scaleX, 1.1f * scaleY), RotateTo::create(0.2f, 90.0f)),
            Spawn::create(ScaleTo::create(0.1f, scaleX, scaleY), RotateTo::create(0.2f, 0.0f)),
            JumpTo::create(d, to, 2.0f * cellHeight, 1),
            CallFunc::create([this, t] { of_init_symbol_single(t.row, t.column); }), Hide::create(),
            DelayTime::create(0.1f), CallFunc::create([this] { do_unlock_animation(); }), RemoveSelf::create()));
      }
    }
  if (fired) delay = std::max(delay, flight + 0.1f);
  return fired;
}

void PanelGame::do_energy_add(int row, int col, int size) {
  if (g->model == "100") return;
  do_video_active_begin(row, col);
  PlayerData* player = g->player;
  if (player == nullptr || !player->charge_use) return;
  const Vec2 from = of_cell_center(row, col);
  // The energy belongs to the move that made the special: the turn does not
  // end before it has reached the bar.
  of_run_cascade_step(1.0f, [this, row, col, size] { do_energy_add_end(row, col, size); });
  ParticleSystemQuad* particle =
      effectLayer ? ParticleSystemQuad::create("particle/particle_juneng_adding.plist") : nullptr;
  if (particle == nullptr) return;
  Vec2 to = from;
  PanelDown* down = panelDownOf(layerGame);
  if (down && down->chargeBar) to = effectLayer->convertToNodeSpace(down->chargeBar->convertToWorldSpace(Vec2(64, 64)));
  particle->setPosition(from);
  if (g->pub_green_model || !g->pub_video_show_magic_effect) particle->setVisible(false);
  effectLayer->addChild(particle, 1);
  particle->runAction(Sequence::create(MoveTo::create(1.0f, to), DelayTime::create(0.3f), RemoveSelf::create()));
}

void PanelGame::do_energy_add_end(int row, int col, int size) {
  (void)row;
  (void)col;
  PlayerData* player = g->player;
  if (player == nullptr) return;
  const int64_t cap = 4 * static_cast<int64_t>(std::max(player->charge_need, 0));
  const int64_t energy = static_cast<int64_t>(player->charge_progress) + static_cast<int64_t>(size) * size;
  player->charge_progress = static_cast<int32_t>(std::min(energy, cap));
  refreshCharge(layerGame);
  if (Node* icon = panelDownNode(layerGame, "charge_tool_pub_down"))
    icon->runAction(Sequence::create(RotateBy::create(0.2f, 60.0f), RotateBy::create(0.3f, -60.0f)));
  g->play_sound("ttllxx_sfx/sound_add_charge.mp3");
  // A decided board (won, lost with the continue offer open, out of time)
  // takes no new clear step from a late flight.
  if (energyFull(g->player) && !busy && !is_decided()) {
    std::vector<std::vector<int32_t>> none(g->level_map->rows, std::vector<int32_t>(g->level_map->columns, 0));
    if (!g->level_map->of_get_pos_create_symbol_or_tool(1, -1, none).empty()) do_clear(EXCHANGE_NORMAL);
  }
  if (Node* holder = panelDownNode(layerGame, "node_effect"))
    PUI::of_create_movie_by_csb_once(holder, "csb/tamber_effect_2021/ani_juneng_adding.csb", 0, 0, 2, 0.3f);
}

bool PanelGame::do_energy_full_create_tool(float& delay) {
  // Only a bar that is on and has a real need can be full; and a full bar
  // waits, rather than restarting the cascade, while no cell can take the
  // special.
  if (!energyFull(g->player)) return false;
  PlayerData* player = g->player;
  LevelMap* map = g->level_map;
  Node* holder = panelDownNode(layerGame, "node_effect");
  if (holder) PUI::of_create_movie_by_csb_once(holder, "csb/tamber_effect_2021/ani_juneng_full.csb", 0, 0, 2, 0.3f);
  std::vector<std::vector<int32_t>> none(map->rows, std::vector<int32_t>(map->columns, 0));
  const std::vector<CellPos> targets = map->of_get_pos_create_symbol_or_tool(1, -1, none);
  if (targets.empty()) return false;
  const CellPos t = targets.front();
  player->charge_progress -= player->charge_need;
  refreshCharge(layerGame);
  Cell* cell = map->cells[t.row][t.column];
  cell->symbol = player->charge_color;
  cell->tool = player->charge_tool;
  if (cell->tool == TOOL_BOMB) cell->bomb_state = BOMB_STATE_ARMED;
  cell->color2 = -1;

  Vec2 from = of_cell_center(t.row, t.column);
  if (holder && effectLayer) from = effectLayer->convertToNodeSpace(holder->convertToWorldSpace(Vec2::ZERO));
  Node* movie = PUI::of_create_movie_by_csb_repeatforever(effectLayer, "csb/tamber_effect_2021/ani_juneng_fly.csb",
                                                          from.x, from.y, 9, 0.38f);
  auto land = [this, t] {
    of_init_symbol_single(t.row, t.column);
    if (effects) effects->of_play_movie_juneng_create(t.row, t.column);
    g->play_sound("ttllxx_sfx/sound_create.mp3");
  };
  if (movie == nullptr) {
    of_run_delayed(1.4f, land);
  } else {
    ++animationLock;
    movie->runAction(Sequence::create(
        CallFunc::create([] { g->play_sound("ttllxx_sfx/sound_starshow.mp3"); }), DelayTime::create(0.1f),
        EaseQuadraticActionIn::create(JumpTo::create(1.2f, of_cell_center(t.row, t.column), 200.0f, 1)),
        DelayTime::create(0.1f), CallFunc::create(land), Hide::create(), DelayTime::create(0.1f),
        CallFunc::create([this] { do_unlock_animation(); }), RemoveSelf::create()));
  }
  delay = std::max(delay, 1.6f);
  return true;
}

void PanelGame::do_video_active_begin(int row, int col) {
  if (g->model == "100" || g->pub_green_model || layerGame == nullptr) return;
  Node* button = PUI::of_find_by_name(layerGame, "button_video_box_gaming");
  if (button == nullptr) return;
  if (std::rand() % 3 != 1) return;
  if (!g->of_video_can_play("n_video_gaming_box")) return;
  if (g->player == nullptr || g->player->total_spent > 0.1f || g->game_level <= 4 || videoBox.shown) return;
  videoBox.shown = 1;
  g->play_sound("ttllxx_sfx/sound_gift_get.mp3");
  SkeletonAnimation* box =
      effectLayer ? SkeletonAnimation::createWithBinaryFile("spine/ad/lihe.skel", "spine/ad/lihe.atlas") : nullptr;
  if (box == nullptr) {
    of_show_video_box_button();
    return;
  }
  const Vec2 at = of_cell_center(row, col);
  box->setPosition(at);
  box->setScale(0.5f);
  box->setAnimation(0, "act_normal", true);
  effectLayer->addChild(box);
  Vec2 to = at;
  if (Node* parent = button->getChildByName("node_spine_parent"))
    to = effectLayer->convertToNodeSpace(parent->convertToWorldSpace(Vec2::ZERO));
  box->runAction(Sequence::create(DelayTime::create(1.0f), JumpTo::create(0.5f, to, 150.0f, 1),
                                  CallFunc::create([this] { of_show_video_box_button(); }), RemoveSelf::create()));
}

void PanelGame::do_timer_bomb_countdown() {
  LevelMap* map = g->level_map;
  if (map == nullptr) return;
  for (int32_t r = 0; r < map->rows; ++r)
    for (int32_t c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      if (cell->is_playable() && is_color_symbol(cell->symbol) && cell->tool == TOOL_TIMER_BOMB && !cell->timer_fresh) {
        cell->timer = std::max(cell->timer - 1, 0);
        of_init_symbol_single(r, c);
      }
      cell->timer_fresh = false;
    }
}
