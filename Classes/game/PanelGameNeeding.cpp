// What a cleared cell leaves behind: a charge for the first charge stone of
// its colour, and the queued effect of the special it held.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/Cell.h"
#include "board/LevelMap.h"
#include "engine/Engine.h"
#include "game/BoardEffects.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

// Turns the difference between a cell before and after a clear into follow-up work.
// do_clear_symbol_add_charge pays a cleared colour into a charge stone at once and lets the
// picture catch up. do_clear_symbol_add_needing builds ToolNeeding records from the special that
// was hit and appends them to the map's needings, or to wheelNeedings for wheels. The hits in the
// CellEffect decide which record is made and whether there is one at all.
bool hasHit(const CellEffect& effect, HitType hit) {
  return std::find(effect.hits.begin(), effect.hits.end(), hit) != effect.hits.end();
}

// Wheel record kinds by the wheel's mode.
ToolNeedType wheelKind(int32_t mode) {
  // Modes outside 1 to 5 give the ordinary wheel.
  switch (mode) {
    case 1: return NEED_WHEEL_LINE;
    case 2: return NEED_WHEEL_SAME;
    case 3: return NEED_WHEEL_WHEEL;
    case 4: return NEED_WHEEL_BOMB;
    case 5: return NEED_WHEEL_FISH;
    default: return NEED_WHEEL;
  }
}

ToolNeedType bombKind(int32_t state) {
  // Armed and fired big bombs both count as big, so the blast keeps its size whichever state the
  // bomb was in when it was cleared.
  return state == BOMB_STATE_BIG_ARMED || state == BOMB_STATE_BIG_FIRED ? NEED_BOMB_BIG : NEED_BOMB;
}

}  // namespace

void PanelGame::do_clear_symbol_add_charge(Cell& before, Cell& after, int row, int col) {
  LevelMap* map = g->level_map;
  // Only a colour candy that really left its cell pays a charge; a candy that was hit but stayed,
  // or was replaced, does not.
  if (map == nullptr || !is_color_symbol(before.symbol) || after.symbol != SYMBOL_EMPTY) return;
  for (int32_t r = 0; r < map->rows; ++r)
    for (int32_t c = 0; c < map->columns; ++c) {
      Cell* stone = map->cells[r][c];
      // Charging stops at one layer, so this method never removes the last one: a stone with 3
      // layers takes two candies and is then passed over for the next match in row order.
      if (stone->symbol != SYMBOL_STONE || stone->stone != STONE_CHARGE || stone->stone_color != before.symbol ||
          stone->stone_layers <= 1)
        continue;
      // Lowered now, not when the candy lands, so the next candy cleared in the same pass already
      // sees the new count.
      stone->stone_layers -= 1;
      const Vec2 from = of_cell_center(row, col);
      const Vec2 to = of_cell_center(r, c);
      Sprite* candy = Sprite::createWithSpriteFrameName("f" + std::to_string(before.symbol) + ".png");
      // With no candy to fly, the stone's picture is refreshed at once instead of at landing.
      if (candy == nullptr || effectLayer == nullptr) {
        of_charge_stone_ui_refresh(r, c);
        return;
      }
      candy->setPosition(from);
      candy->setScale(scaleX, scaleY);
      effectLayer->addChild(candy, 1);
      // Flight time follows the distance at 480 units a second: 240 units take 0.5 s. The stone is
      // redrawn on landing, before the candy is removed.
      candy->runAction(Sequence::create(JumpTo::create(from.distance(to) / 480.0f, to, 2.0f * cellHeight, 1),
                                        CallFunc::create([this, r, c] { of_charge_stone_ui_refresh(r, c); }),
                                        RemoveSelf::create()));
      return;  // one stone per cleared candy
    }
}

void PanelGame::do_clear_symbol_add_needing(Cell& before, Cell& after, int row, int col, CellEffect& effect) {
  LevelMap* map = g->level_map;
  // A cake blast queues nothing from the cells it clears, including the follow-up at the end of
  // this method.
  if (map == nullptr || hasHit(effect, HIT_CAKE_BLAST)) return;
  const CellPos at(row, col);
  ToolNeeding rec(NEED_NONE);
  rec.origin = at;
  rec.color = before.symbol;
  rec.spareOrigin = hasHit(effect, HIT_WIND) ? 1 : 0;
  const bool held = before.symbol >= 0 && before.symbol <= SYMBOL_COLORLESS;

  // The special is used up with its cell. A combined one is left out here and in the bomb branch
  // below.
  if (held && after.symbol == SYMBOL_EMPTY && !before.combined) {
    switch (before.tool) {
      case TOOL_LINE_ROW: rec.kind = NEED_LINE_ROW; break;
      case TOOL_LINE_COL: rec.kind = NEED_LINE_COL; break;
      case TOOL_BOMB: rec.kind = bombKind(before.bomb_state); break;
      case TOOL_SAME:
        rec.kind = NEED_SAME;
        // The colour is drawn first because the target cells are looked up for that colour. Both
        // bomb positions are this cell, as no second special is involved.
        rec.targetColor = map->of_get_same_color_random(row, col);
        rec.colorCells = map->of_get_same_aims(rec.targetColor, at, at);
        break;
      case TOOL_FISH:
        rec.kind = NEED_FISH;
        rec.fishColor = before.symbol;
        // HIT_FISH_SECOND sends three fish instead of one, and turns the little blast queued
        // further down into a full bomb blast.
        rec.fishCount = hasHit(effect, HIT_FISH_SECOND) ? 3 : 1;
        rec.aims = map->of_get_fish_positions(at, at, rec.fishCount, NEED_FISH);
        if (effects) effects->of_create_fish_active(rec);
        break;
      case TOOL_WHEEL: {
        ToolNeeding wheel(wheelKind(before.wheel_mode));
        wheel.origin = at;
        wheel.color = before.symbol;
        wheel.spareOrigin = rec.spareOrigin;
        // A direction of -1 means none was set, so one of 1 to 4 is drawn.
        wheel.wheelDirection = before.wheel_dir == -1 ? std::rand() % 4 + 1 : before.wheel_dir;
        if (effects) wheel.wheelNode = effects->of_create_wheel(at);
        map->wheelNeedings.push_back(wheel);
        // A wheel has its own queue and leaves here, so it adds nothing to needings.
        return;
      }
      default: break;
    }
  } else if (is_color_symbol(before.symbol) && before.tool == TOOL_BOMB && !before.combined &&
             is_color_symbol(after.symbol) && after.tool == TOOL_BOMB) {
    // A bomb's first blast: it stays on the board for its second. Only the
    // step from armed to fired counts; a fired bomb hit again (by its
    // neighbour's blast) must not queue its blast again, or two fired bombs
    // side by side would re-queue each other for ever.
    if (before.bomb_state == BOMB_STATE_ARMED && after.bomb_state == BOMB_STATE_FIRED) rec.kind = NEED_BOMB;
    // The big bomb follows the same rule: only the change from armed to fired queues a blast.
    if (before.bomb_state == BOMB_STATE_BIG_ARMED && after.bomb_state == BOMB_STATE_BIG_FIRED) rec.kind = NEED_BOMB_BIG;
  }

  if (rec.kind != NEED_NONE) {
    map->needings.push_back(rec);
    if (rec.kind == NEED_FISH) {
      // A fish also blasts the place it leaves. This second record goes in right after the fish's
      // own, with the same origin and colour.
      ToolNeeding blast(hasHit(effect, HIT_FISH_SECOND) ? NEED_BOMB : NEED_BOMB_LITTLE);
      blast.origin = at;
      blast.color = rec.fishColor;
      map->needings.push_back(blast);
    }
  }

  if (effect.follow_kind == NEED_FISH_BOMB || effect.follow_kind == NEED_FISH_LINE) {
    // A follow-up happens at follow_pos, not at this cell: a bomb for NEED_FISH_BOMB, otherwise a
    // row or column line with equal chance.
    ToolNeeding follow(effect.follow_kind == NEED_FISH_BOMB ? NEED_BOMB
                                                             : (std::rand() % 2 == 1 ? NEED_LINE_COL : NEED_LINE_ROW));
    follow.origin = effect.follow_pos;
    // Falls back to colour 0 when the cleared cell held no colour candy.
    follow.color = is_color_symbol(before.symbol) ? before.symbol : 0;
    map->needings.push_back(follow);
  }
}
