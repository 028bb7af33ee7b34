// The after-fall stages: what a settled board does before the player may move
// again. Matches left on the settled board go first; then each stage runs at
// most once per turn, and a stage that changes the board restarts the cascade
// after its own delay, coming back here once the board has settled again.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "board/ToolNeeding.h"
#include "engine/Engine.h"
#include "engine/ParticleSystemQuad.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"

using namespace engine;

namespace {

LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

int match_board(LevelMap* map) { return map->matchEngine != nullptr ? map->matchEngine->do_match() : 0; }

bool is_wheel_bug(const Cell* cell) {
  return cell->map == 1 && cell->symbol == SYMBOL_MOVE_STONE && cell->move_kind == MOVE_GHOST &&
         cell->move_layers == 1;
}

}  // namespace

void PanelGame::of_restart_cascade(float seconds) { of_clear_later(seconds, EXCHANGE_NORMAL); }

bool PanelGame::is_energy_full_usable() const {
  const LevelMap* map = board_map();
  const PlayerData* player = g != nullptr ? g->player : nullptr;
  if (map == nullptr || player == nullptr) return false;
  if (!player->charge_use || player->charge_need < 1 || player->charge_progress < player->charge_need) return false;
  auto used = PF::create_matrix<int32_t>(map->rows, map->columns, 0);
  return !map->of_get_pos_create_symbol_or_tool(1, -1, used).empty();
}

void PanelGame::do_down_finish() {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  if (animationLock >= 1) {
    of_run_delayed(0.01f, [this] { do_down_finish(); });
    return;
  }
  for (auto& row : map->cells)
    for (Cell* cell : row) cell->clearable = true;
  LevelTarget* goals = g->level_target;
  if (goals != nullptr) {
    ++goals->settleCount;
    ++goals->comboCount;
  }

  if (match_board(map) >= 1) return of_restart_cascade(0.05f);

  if (stageDone.colourChange == 0) {
    stageDone.colourChange = 1;
    if (do_color_change_all() && match_board(map) >= 1) return of_restart_cascade(0.7f);
  }
  if (stageDone.wind == 0) {
    stageDone.wind = 1;
    // No match test: the wind's own hits wait to be cleared.
    if (do_wind_move()) return of_restart_cascade(0.8f);
  }
  if (stageDone.road == 0) {
    stageDone.road = 1;
    if (do_road_move() && match_board(map) >= 1) return of_restart_cascade(0.5f);
  }
  // A wheel shot restarts the cascade itself after its last cell.
  if (do_need_wheel() != 0) return;
  if (map->of_mark_mushroom_last_layer()) return of_restart_cascade(0.5f);
  if (map->of_mark_cakebomb_last_layer()) {
    do_power_collect();
    return;
  }

  if (chocolateGrowMoves >= 1) {
    const CellPos p = map->of_get_chocolate_position(chocolateSpawnMoves % 2 == 0);
    if (map->is_on_board(p.row, p.column) && map->cells[p.row][p.column]->map == 1) {
      Cell* cell = map->cells[p.row][p.column];
      cell->symbol = SYMBOL_CHOCOLATE;
      cell->chocolate = 1;
      // The candy it grew over is eaten, special and all.
      cell->tool = TOOL_NONE;
      cell->bomb_state = BOMB_STATE_NONE;
      cell->color2 = -1;
      cell->timer = 0;
      chocolateGrowMoves = 0;
      of_init_symbol_single(p.row, p.column);
      g->play_sound("ttllxx_sfx/sound_create_chocolate.mp3");
    }
  }

  if (stageDone.bugsMoved == 0 && turnCount >= 1 && do_bug_move_up()) {
    stageDone.bugsMoved = 1;
    if (match_board(map) >= 1) return of_restart_cascade(0.5f);
  }

  // Only a full bar that can become a special restarts the clear step, which
  // makes it; otherwise the energy waits and play goes on.
  if (is_energy_full_usable()) return of_restart_cascade(0.5f);

  if (g->model == "002" && stageDone.movesGift == 0 && g->moves_used >= 1 && g->moves_used % 10 == 0) {
    stageDone.movesGift = 1;
    do_gift_tool_by_moves();
    match_board(map);
    return of_restart_cascade(1.5f);
  }
  if (stageDone.giftBoxPending != 0 && do_gift_box_tools()) {
    stageDone.giftBoxPending = 0;
    match_board(map);
    return of_restart_cascade(1.5f);
  }

  bool uncovered = false;
  for (int r = 0; r < map->rows; ++r)
    for (int c = 0; c < map->columns; ++c) uncovered = of_covering_check_and_clear_single(r, c) || uncovered;
  if (uncovered) {
    of_reset_symbols_by_code();
    return of_restart_cascade(1.5f);
  }

  if (finished != 0) return do_finish_succ();
  if (goals != nullptr && goals->is_passed()) {
    finished = 1;
    g->finishing = true;
    goals->settleCount = 0;
    return do_finish_succ();
  }
  do_turn_end();
}

bool PanelGame::do_color_change_all() {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  bool changed = false;
  colourChangeRedraw = 1;
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      if (!map->cells[r][c]->do_color2()) continue;
      changed = true;
      of_init_symbol_single(r, c);
    }
  }
  colourChangeRedraw = 0;
  return changed;
}

bool PanelGame::do_wind_move() {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  const std::vector<CellPos> from = map->of_get_wind_positions();
  const std::vector<CellPos> to = map->of_get_wind_to_positions(static_cast<int32_t>(from.size()));
  for (size_t i = 0; i < from.size(); ++i) {
    const CellPos source = from[i];
    map->cells[source.row][source.column]->wind = 1;  // just left: no hits until the next swap
    of_reset_wind_single(source.row, source.column);
    if (i >= to.size()) continue;
    const CellPos dest = to[i];
    if (!map->is_on_board(dest.row, dest.column) || map->cells[dest.row][dest.column]->map != 1) continue;
    map->cells[dest.row][dest.column]->wind = 2;
    map->pendingHits[dest.row][dest.column].add_hit(HIT_WIND, -1);
    of_reset_wind_single(dest.row, dest.column);
    if (Sprite* marker = windSprites[dest.row][dest.column]) {
      marker->setVisible(false);
      marker->runAction(Sequence::create(DelayTime::create(0.5f), Show::create()));
    }
    if (Sprite* flying = windSprites2[dest.row][dest.column]) {
      flying->setPosition(of_cell_center(source.row, source.column));
      flying->runAction(MoveTo::create(0.3f, of_cell_center(dest.row, dest.column)));
    }
  }
  return !from.empty();
}

// Each road shifts its contents one cell back along its path; the first
// cell's content wraps round to the last:
//   path a -> b -> c:   a takes b's, b takes c's, c takes a's.
bool PanelGame::do_road_move() {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  of_fit_sprite_matrix();
  bool moved = false;
  for (const std::vector<CellPos>& path : map->roads) {
    if (!map->can_move_path(path)) continue;
    const size_t n = path.size();
    Cell held;
    Cell::of_copy_dynamic(map->cells[path[0].row][path[0].column], &held);
    SpriteSymbol* heldSprite = symbolSprites[path[0].row][path[0].column];
    for (size_t i = 0; i + 1 < n; ++i) {
      Cell::of_copy_dynamic(map->cells[path[i + 1].row][path[i + 1].column], map->cells[path[i].row][path[i].column]);
      symbolSprites[path[i].row][path[i].column] = symbolSprites[path[i + 1].row][path[i + 1].column];
    }
    const CellPos last = path[n - 1];
    Cell::of_copy_dynamic(&held, map->cells[last.row][last.column]);
    symbolSprites[last.row][last.column] = heldSprite;

    // The wrapped candy slides in from beyond the last cell when the ends are apart.
    const CellPos first = path[0];
    const bool ends_touch = std::abs(first.row - last.row) + std::abs(first.column - last.column) == 1;
    if (heldSprite != nullptr && !ends_touch) {
      const CellPos before = path[n - 2];
      heldSprite->setPosition(
          of_cell_center(last.row + (last.row - before.row), last.column + (last.column - before.column)));
    }
    for (const CellPos& p : path) {
      if (SpriteSymbol* sprite = symbolSprites[p.row][p.column])
        sprite->do_move(this, 0.3f, of_cell_center(p.row, p.column));
    }
    g->play_sound("ttllxx_sfx/sound_road.mp3");
    moved = true;
  }
  return moved;
}

// The cells a wheel shot visits, the wheel's own first. A long shot runs the
// whole row or column away from where the wheel's partner lay, wrapping round:
//   row of 9, from column 6 travelling left: 6 5 4 3 2 1 0 8 7.
static std::vector<CellPos> wheel_path(const ToolNeeding& record, int rows, int columns) {
  const CellPos at = record.origin;
  std::vector<CellPos> path{at};
  int dr = 0, dc = 0;
  switch (record.wheelDirection) {
    case 1: dc = -1; break;
    case 2: dr = 1; break;
    case 3: dc = 1; break;
    case 4: dr = -1; break;
    default: break;
  }
  if (record.kind == NEED_WHEEL) {
    for (int k = 1; k <= 2; ++k) path.push_back(CellPos(at.row + k * dr, at.column + k * dc));
  } else if (dr != 0 || dc != 0) {
    const int span = dc != 0 ? columns : rows;
    for (int k = 1; k < span; ++k) {
      int r = at.row + k * dr;
      int c = at.column + k * dc;
      if (dc != 0) c = ((c % columns) + columns) % columns;
      if (dr != 0) r = ((r % rows) + rows) % rows;
      path.push_back(CellPos(r, c));
    }
  }
  std::vector<CellPos> inside;
  for (const CellPos& p : path)
    if (p.row >= 0 && p.row < rows && p.column >= 0 && p.column < columns) inside.push_back(p);
  return inside;
}

int PanelGame::do_need_wheel() {
  LevelMap* map = board_map();
  if (map == nullptr || map->wheelNeedings.empty()) return 0;
  const ToolNeeding record = map->wheelNeedings.front();
  map->wheelNeedings.erase(map->wheelNeedings.begin());
  const std::vector<CellPos> path = wheel_path(record, map->rows, map->columns);
  const int footcloth = map->of_get_footcolth_by_region({record.origin}) ? 1 : 0;
  const ToolNeedType kind = record.kind;
  const int direction = record.wheelDirection;
  wheelStepsLeft = static_cast<int32_t>(path.size());
  if (path.empty()) {
    wheelStepsLeft = 0;
    match_board(map);
    of_restart_cascade(0.2f);
    return 1;
  }

  const float turn = direction == 2 || direction == 4 ? 90.0f : 0.0f;
  std::vector<FiniteTimeAction*> steps;
  auto* wheel = static_cast<Node*>(record.wheelNode);
  if (wheel != nullptr) steps.push_back(RotateTo::create(0.1f, turn));
  else steps.push_back(DelayTime::create(0.1f));
  for (size_t i = 0; i < path.size(); ++i) {
    const CellPos p = path[i];
    steps.push_back(CallFunc::create(
        [this, p, kind, direction, footcloth] { do_tool_need_ending_wheel_do(p.row, p.column, kind, direction, footcloth); }));
    if (i + 1 == path.size()) break;
    const Vec2 next = of_cell_center(path[i + 1].row, path[i + 1].column);
    if (wheel != nullptr) steps.push_back(MoveTo::create(0.5f, next));
    else steps.push_back(DelayTime::create(0.5f));
  }
  if (wheel != nullptr) {
    steps.push_back(RemoveSelf::create());
    wheel->stopAllActions();
    wheel->runAction(Sequence::create(steps));
  } else if (panelNode != nullptr) {
    // No picture to carry the shot: the same steps run on the panel.
    panelNode->runAction(Sequence::create(steps));
  }
  return 1;
}

void PanelGame::do_tool_need_ending_wheel_do(int row, int col, ToolNeedType kind, int direction, int footcloth) {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  if (map->is_on_board(row, col)) {
    Cell* cell = map->cells[row][col];
    const bool takes = cell->map == 1 && cell->symbol >= SYMBOL_EMPTY && cell->symbol <= 7 && cell->tool <= 0 &&
                       cell->lock <= 0 && cell->oil <= 0;
    if (takes) {
      const bool across = direction == 1 || direction == 3;
      int tool = across ? TOOL_LINE_COL : TOOL_LINE_ROW;
      if (kind == NEED_WHEEL_BOMB) tool = TOOL_BOMB;
      if (kind == NEED_WHEEL_FISH) tool = TOOL_FISH;
      // An empty cell on the path still takes the special, in a colour of its own.
      if (cell->symbol < 0) cell->symbol = map->colors > 0 ? std::rand() % map->colors : 0;
      cell->tool = tool;
      cell->bomb_state = tool == TOOL_BOMB ? BOMB_STATE_ARMED : BOMB_STATE_NONE;
      CellEffect& hits = map->pendingHits[row][col];
      hits.add_hit(HIT_CLEAR, -1);
      if (footcloth == 1) hits.spread_footcloth = true;
      of_init_symbol_single(row, col);
      if (effects != nullptr) effects->of_play_movie_tool_create(row, col);
    }
  }
  if (wheelStepsLeft > 0) --wheelStepsLeft;
  if (wheelStepsLeft == 0) {
    match_board(map);
    of_restart_cascade(0.2f);
  }
}

bool PanelGame::do_power_collect() {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  std::vector<CellPos> blocks;
  CellPos lastPart = CellPos::none();
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      Cell* cell = map->cells[r][c];
      CellEffect& hits = map->pendingHits[r][c];
      if (cell->is_cakebomb_a() || cell->is_cakebomb_b()) {
        if (!cell->last_layer) continue;
        hits.add_hit(cell->is_cakebomb_a() ? HIT_CAKE_BLAST : HIT_CAKE_B_LAST, -1);
        if (cell->stone != STONE_CAKE_A_FIRST && cell->stone != STONE_CAKE_B_FIRST) continue;
        const Vec2 centre = of_cell_center(r, c) + Vec2(0.5f * cellWidth, 0.5f * cellHeight);
        if (effects != nullptr) {
          effects->of_play_power_collect(centre.x, centre.y);
          BoardEffects* fx = effects;
          of_run_delayed(2.0f, [fx, centre] { fx->of_play_movie_bomb_full_screen(centre.x, centre.y); });
          of_run_delayed(1.9f, [fx, r, c] { fx->of_play_physical_push(r, c, 24); });
        }
        of_play_sound_post(2.8f, "ttllxx_sfx/word/word_cool.mp3");
        lastShakeTime = engine::now();
        for (const CellPos& p : {CellPos(r, c), CellPos(r + 1, c), CellPos(r, c + 1), CellPos(r + 1, c + 1)})
          blocks.push_back(p);
        lastPart = CellPos(r, c);
      } else {
        hits.add_hit(HIT_CAKE_BLAST, -1);
      }
    }
  }
  const bool footcloth = map->of_get_footcolth_by_region(blocks);
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      CellEffect& hits = map->pendingHits[r][c];
      if (hits.hits.empty()) continue;
      if (lastPart.row >= 0) hits.of_set_effect_time_post(lastPart, CellPos(r, c), HIT_CAKE_BLAST);
      if (footcloth) hits.spread_footcloth = true;
    }
  }
  ++waitLock;
  of_run_cascade_step(2.3f, [this] {
    do_unlock_wait();
    do_clear(19);
  });
  return true;
}

bool PanelGame::do_bug_move_up() {
  LevelMap* map = board_map();
  if (map == nullptr || !map->of_get_escaped_bugs().empty()) return false;
  bool moved = false;
  for (int r = map->rows - 1; r >= 0; --r) {
    for (int c = 0; c < map->columns; ++c) {
      if (!is_wheel_bug(map->cells[r][c])) continue;
      const CellPos to = map->of_get_bug_up_to(r, c);
      if (!map->is_on_board(to.row, to.column)) continue;
      do_exchange(CellPos(r, c), to, 0.18f);
      moved = true;
    }
  }
  return moved;
}

// The flying picture of a gift: "carrier" moves onto the cell, the cell is
// rebuilt with its new special, and the animation lock taken for the flight
// is given back. A missing picture still runs the timing on a bare node, so
// the lock always comes down.
void PanelGame::of_fly_gift(Node* carrier, FiniteTimeAction* approach, CellPos cell) {
  Node* parent = effectLayer != nullptr ? effectLayer : panelNode;
  if (parent == nullptr) {
    of_init_symbol_single(cell.row, cell.column);
    return;
  }
  if (carrier == nullptr) carrier = Node::create();
  ++animationLock;
  if (carrier->getParent() == nullptr) parent->addChild(carrier, 9);
  // The sparkle trail takes the same way and goes with the picture.
  if (ParticleSystemQuad* trail = ParticleSystemQuad::create("particle/particle_juneng_full.plist")) {
    trail->setPosition(carrier->getPosition());
    parent->addChild(trail, 9);
    trail->runAction(Sequence::create(approach->clone(), DelayTime::create(0.2f), RemoveSelf::create()));
  }
  const int row = cell.row;
  const int col = cell.column;
  carrier->runAction(Sequence::create(
      CallFunc::create([] { g->play_sound("ttllxx_sfx/sound_starshow.mp3"); }), approach, DelayTime::create(0.1f),
      CallFunc::create([this, row, col] {
        of_init_symbol_single(row, col);
        if (effects != nullptr) effects->of_play_movie_tool_create(row, col);
        g->play_sound("ttllxx_sfx/sound_create.mp3");
      }),
      Hide::create(), DelayTime::create(0.1f), CallFunc::create([this] { do_unlock_animation(); }),
      RemoveSelf::create()));
}

static CellPos random_plain_cell(LevelMap* map) {
  auto used = PF::create_matrix<int32_t>(map->rows, map->columns, 0);
  const std::vector<CellPos> cells = map->of_get_pos_create_symbol_or_tool(1, -1, used);
  return cells.empty() ? CellPos::none() : cells.front();
}

bool PanelGame::do_gift_tool_by_moves() {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  const CellPos p = random_plain_cell(map);
  if (!map->is_on_board(p.row, p.column)) return false;
  Cell* cell = map->cells[p.row][p.column];
  cell->symbol = map->colors > 0 ? std::rand() % map->colors : 0;
  cell->tool = TOOL_LUCK;
  cell->color2 = -1;

  Node* parent = effectLayer != nullptr ? effectLayer : panelNode;
  const Size visible = Director::getInstance()->getVisibleSize();
  const Vec2 start = parent != nullptr ? parent->convertToNodeSpace(Vec2(visible.width * 0.5f, visible.height + 20.0f))
                                       : Vec2();
  Node* carrier = parent != nullptr ? PUI::of_create_movie_by_csb_repeatforever(
                                          parent, "csb/tamber_effect_2021/ani_juneng_fly.csb", start.x, start.y, 9, 1.0f)
                                    : nullptr;
  if (carrier != nullptr) {
    if (Sprite* candy = Sprite::createWithSpriteFrameName(cell->of_get_tex_file_symbol(false))) carrier->addChild(candy);
  } else {
    carrier = Node::create();
    carrier->setPosition(start);
  }
  of_fly_gift(carrier, Sequence::create(DelayTime::create(0.3f), MoveTo::create(1.0f, of_cell_center(p.row, p.column))),
              p);
  return true;
}

bool PanelGame::do_gift_box_tools() {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  const CellPos p = random_plain_cell(map);
  if (!map->is_on_board(p.row, p.column)) return false;

  Node* giftPosition = layerGame != nullptr ? PUI::of_find_by_name(layerGame, "node_panel_down_gift_pos_effect") : nullptr;
  if (layerGame != nullptr) {
    if (auto* box = dynamic_cast<SkeletonAnimation*>(PUI::of_find_by_name(layerGame, "spine_lihe_panel_down")))
      box->setAnimation(0, "act_open", false);
  }
  if (giftPosition != nullptr)
    PUI::of_create_movie_by_csb_once(giftPosition, "csb/tamber_effect_2021/ani_lihe.csb", 0.0f, 0.0f, 1, 1.0f);
  g->play_sound("ttllxx_sfx/sound_gift_boxshow.mp3");

  Cell* cell = map->cells[p.row][p.column];
  const int a = std::rand();
  const int b = std::rand();
  const bool bomb = b % 4 == 0;
  cell->tool = bomb ? TOOL_BOMB : (a % 2 == 1 ? TOOL_LINE_ROW : TOOL_LINE_COL);
  cell->bomb_state = bomb ? BOMB_STATE_ARMED : BOMB_STATE_NONE;
  if (cell->symbol < 0) cell->symbol = map->colors > 0 ? std::rand() % map->colors : 0;
  cell->color2 = -1;

  Node* parent = effectLayer != nullptr ? effectLayer : panelNode;
  Vec2 start;
  if (parent != nullptr) {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 world = giftPosition != nullptr ? giftPosition->convertToWorldSpace(Vec2())
                                               : Vec2(visible.width * 0.5f, 0.0f);
    start = parent->convertToNodeSpace(world);
  }
  Node* carrier = Sprite::createWithSpriteFrameName(bomb ? "target_bomb.png" : "target_line.png");
  if (carrier == nullptr) carrier = Node::create();
  carrier->setPosition(start);
  carrier->setScale(0.01f * scaleX);
  of_fly_gift(carrier,
              Sequence::create(ScaleTo::create(0.3f, scaleX),
                               JumpTo::create(1.0f, of_cell_center(p.row, p.column), 200.0f, 1)),
              p);
  return true;
}
