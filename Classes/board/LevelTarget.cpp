// Level goals: reading them from the level, counting every cell change, and
// the score, best score and stars.
#include "board/LevelTarget.h"

#include <algorithm>

#include "base/PF.h"
#include "board/Cell.h"
#include "engine/FileUtils.h"

namespace {

// Turns the difference between two snapshots of a cell into goal progress and points, and running
// points into score, best score and stars. of_init loads the goals and star thresholds; after that
// of_cal compares a cell before and after its hits, bumps the matching counters and returns
// points, which of_cal_score_type2 may replace under the second scoring rule. Neither touches
// progress.score: the score, and with it the stars, moves in of_add_score. is_passed and
// of_get_remaining_list then weigh progress against goal.
bool isRemoved(const Cell* after) { return after->symbol < 0; }

// A bomb's first blast leaves the candy in place with its bomb fired once.
bool isBombFirstBlast(const Cell* before, const Cell* after) {
  // The state has to step from 1 or 3 to 2 or 4. A symbol 3 bomb going from 1 to 2 adds one to s3
  // here, and its later removal adds another.
  return before->tool == 4 && (before->bomb_state == 1 || before->bomb_state == 3) && after->symbol >= 0 &&
         after->symbol <= 7 && after->tool == 4 && (after->bomb_state == 2 || after->bomb_state == 4);
}

// Asked of the cell before the change, so a bomb removed while still in state 1 or 3 earns neither
// the bomb points nor a bomb count.
bool isFiredBomb(const Cell* cell) { return cell->tool == 4 && (cell->bomb_state == 2 || cell->bomb_state == 4); }

}  // namespace

LevelTarget::LevelTarget(const std::string& levelText) { of_init(levelText); }

// The items point at goal and progress inside this object, so none may be used after it is gone.
LevelTarget::~LevelTarget() { of_delete_target_list(targetList); }

// Overwrites goals only: progress, score and stars stay as they were. The jelly, footcloth and
// collect goals are not read here and keep whatever value they have.
void LevelTarget::of_init(const std::string& text) {
  goal.score = PF::key_int64(text, "target_score");
  // Position in the array is the digit in the key, so "target_s3" lands in goal.s3.
  int64_t* colours[] = {&goal.s0, &goal.s1, &goal.s2, &goal.s3, &goal.s4, &goal.s5, &goal.s6, &goal.s7};
  for (int i = 0; i < 8; ++i) *colours[i] = PF::key_int64(text, "target_s" + std::to_string(i));
  goal.s12 = PF::key_int64(text, "target_s12");
  goal.s13 = PF::key_int64(text, "target_s13");

  goal.line = PF::key_int64(text, "target_line");
  goal.bomb = PF::key_int64(text, "target_bomb");
  goal.same = PF::key_int64(text, "target_same");
  goal.line_line = PF::key_int64(text, "target_line_line");
  goal.bomb_bomb = PF::key_int64(text, "target_bomb_bomb");
  goal.bomb_line = PF::key_int64(text, "target_bomb_line");
  goal.same_same = PF::key_int64(text, "target_same_same");
  goal.same_line = PF::key_int64(text, "target_same_line");
  goal.same_bomb = PF::key_int64(text, "target_same_bomb");

  star1 = PF::key_int64(text, "target_score_star1");
  star2 = PF::key_int64(text, "target_score_star2");
  star3 = PF::key_int64(text, "target_score_star3");

  goal.stone_0 = PF::key_int64(text, "target_stone_0");
  goal.stone_1 = PF::key_int64(text, "target_stone_1");
  goal.stone_10 = PF::key_int64(text, "target_stone_10");
  goal.stone_20 = PF::key_int64(text, "target_stone_20");
  goal.movestone = PF::key_int64(text, "target_movestone");
  goal.chocolate = PF::key_int64(text, "target_chocolate");
  goal.lock = PF::key_int64(text, "target_lock");
  goal.oil = PF::key_int64(text, "target_oil");
  // No key is read for this one, and any earlier value is wiped, so a bear goal has to be set
  // after of_init.
  goal.bear = 0;
  goal.firefly = PF::key_int64(text, "target_firefly");
  goal.move_static_stone = PF::key_int64(text, "target_move_static_stone");
  goal.hard_move_stone = PF::key_int64(text, "target_hard_move_stone");
  goal.bottle = PF::key_int64(text, "target_bottle");
  goal.hardstone1 = PF::key_int64(text, "target_hardstone1");
  int64_t* bigstones[] = {&goal.bigstone_type1, &goal.bigstone_type2, &goal.bigstone_type3, &goal.bigstone_type4,
                          &goal.bigstone_type5, &goal.bigstone_type6, &goal.bigstone_type7, &goal.bigstone_type8};
  // The keys count from 1 while the array counts from 0, hence i + 1.
  for (int i = 0; i < 8; ++i) *bigstones[i] = PF::key_int64(text, "target_bigstone_type" + std::to_string(i + 1));

  // The level's own one- and two-star thresholds are overruled by fixed
  // shares of the three-star score.
  star1 = static_cast<int64_t>(static_cast<double>(star3) * 0.4);
  // The cast drops the fraction: a star3 of 1001 gives 400 and 700. Both depend on star3 being
  // read already.
  star2 = static_cast<int64_t>(static_cast<double>(star3) * 0.7);

  const std::string setting = engine::FileUtils::getInstance()->getStringFromFile("config/apple_setting");
  // Everything except 2 falls back to rule 1.
  scoreType = PF::key_int64(setting, "game_score_type") == 2 ? 2 : 1;
}

bool LevelTarget::is_passed() const {
  const Goals& g = goal;
  const Progress& p = progress;
  // Each goal is paired by hand with its counter, so a goal field added to the structs is ignored
  // by the win test until it gets a pair here.
  const std::pair<int64_t, int64_t> slots[] = {
      {g.score, p.score},
      {g.jelly, p.jelly},
      {g.s0, p.s0}, {g.s1, p.s1}, {g.s2, p.s2}, {g.s3, p.s3},
      {g.s4, p.s4}, {g.s5, p.s5}, {g.s6, p.s6}, {g.s7, p.s7},
      {g.s12, p.s12}, {g.s13, p.s13},
      {g.line, p.line}, {g.bomb, p.bomb}, {g.same, p.same},
      {g.line_line, p.line_line}, {g.bomb_bomb, p.bomb_bomb}, {g.bomb_line, p.bomb_line},
      {g.same_same, p.same_same}, {g.same_line, p.same_line}, {g.same_bomb, p.same_bomb},
      {g.stone_0, p.stone_0}, {g.stone_1, p.stone_1}, {g.stone_10, p.stone_10}, {g.stone_20, p.stone_20},
      {g.movestone, p.movestone}, {g.chocolate, p.chocolate}, {g.lock, p.lock}, {g.oil, p.oil},
      {g.bear, p.bear}, {g.firefly, p.firefly},
      {g.move_static_stone, p.move_static_stone}, {g.hard_move_stone, p.hard_move_stone},
      {g.hardstone1, p.hardstone1}, {g.bottle, p.bottle}, {g.footcloth, p.footcloth},
      {g.collect1, p.collect1}, {g.collect2, p.collect2}, {g.collect3, p.collect3},
      {g.collect4, p.collect4}, {g.collect5, p.collect5}, {g.collect6, p.collect6},
      {g.collect7, p.collect7}, {g.collect8, p.collect8}, {g.collect9, p.collect9},
      {g.bigstone_type1, p.bigstone_type1}, {g.bigstone_type2, p.bigstone_type2},
      {g.bigstone_type3, p.bigstone_type3}, {g.bigstone_type4, p.bigstone_type4},
      {g.bigstone_type5, p.bigstone_type5}, {g.bigstone_type6, p.bigstone_type6},
      {g.bigstone_type7, p.bigstone_type7}, {g.bigstone_type8, p.bigstone_type8},
  };
  for (const auto& [count, reached] : slots) {
    // Overshooting is fine: a goal of 30 fails at 29 and holds at 30 or 35. With no goal above 0
    // nothing can fail and the level counts as passed.
    if (count > 0 && reached < count) return false;
  }
  return true;
}

// Counters are added to on each call, so passing the same change twice counts it twice. The symbol
// branches look at the cell before the change, since a removed cell has a negative symbol
// afterwards.
int64_t LevelTarget::of_cal(const Cell* before, const Cell* after) {
  if (!before || !after) return 0;
  int64_t points = 0;
  const bool removed = isRemoved(after);

  // Points come with a lost layer, progress only at zero: jelly 2 to 1 gives 1000 points and no
  // progress, 1 to 0 gives 1000 points and one progress. Losing two layers at once still gives
  // 1000.
  if (before->jelly >= 1) {
    if (after->jelly < before->jelly) points = 1000;
    if (after->jelly == 0) progress.jelly += 1;
  }
  if (before->bear >= 1 && after->bear == 0) {
    progress.bear += 1;
    points += 1000;
  }
  // Paid per layer, whatever the symbol: lock 2 to 1 with oil 1 to 0 makes 200. These are signed
  // differences, so a gained layer lowers the sum.
  points += 100 * static_cast<int64_t>(before->lock - after->lock) +
            100 * static_cast<int64_t>(before->oil - after->oil);

  int64_t* colours[] = {&progress.s0, &progress.s1, &progress.s2, &progress.s3,
                        &progress.s4, &progress.s5, &progress.s6, &progress.s7};
  const int symbol = before->symbol;
  // Symbol 8 shares the points and tool counters of the colours but has no colour counter of its
  // own, which is why the increment below checks for 7 again.
  if (symbol >= 0 && symbol <= 8 && removed) {
    switch (before->tool) {
      case 1:
      case 2:
      case 6: points += 500; break;
      case 5: points += 1500; break;
      case 4: points += isFiredBomb(before) ? 1000 : 0; break;
      case 10: points += 1000; break;
      default: break;
    }
    // Grows with the current move: a tool 1 candy removed at clearSteps 3 earns 500 + 60.
    points += 20 * clearSteps;
    if (symbol <= 7) *colours[symbol] += 1;
    // At most one tool counter moves per candy. Tool 10 earned points above but has no counter.
    if (before->tool == 1 || before->tool == 2) progress.line += 1;
    else if (before->tool == 6) progress.fish += 1;
    else if (before->tool == 5) progress.same += 1;
    else if (isFiredBomb(before)) progress.bomb += 1;
  } else if (symbol >= 0 && symbol <= 7 && isBombFirstBlast(before, after)) {
    *colours[symbol] += 1;
  } else if (symbol == 9) {
    // Layers pay as they go, while the stone counters below wait for the removal.
    points += 100 * static_cast<int64_t>(before->stone_layers - after->stone_layers);
    if (removed) {
      switch (before->stone) {
        case 0: progress.stone_0 += 1; break;
        case 1: progress.stone_1 += 1; break;
        case 10: progress.stone_10 += 1; break;
        case 20: progress.stone_20 += 1; break;
        case 60: progress.hardstone1 += 1; break;
        default: break;
      }
    }
    // Only the anchor cell is counted, so the other cells of a big stone add nothing for its hits.
    // This does not wait for removal: each hit lost is one unit of progress.
    if (before->stone == 100 && before->bigstone_anchor == 1 && before->bigstone_type >= 1) {
      const int64_t lost = before->bigstone_hits - after->bigstone_hits;
      if (lost > 0) {
        points += 100 * lost;
        int64_t* bigstones[] = {&progress.bigstone_type1, &progress.bigstone_type2, &progress.bigstone_type3,
                                &progress.bigstone_type4, &progress.bigstone_type5, &progress.bigstone_type6,
                                &progress.bigstone_type7, &progress.bigstone_type8};
        // Types above 8 still earn points, but the check keeps the index inside the eight
        // counters.
        if (before->bigstone_type <= 8) *bigstones[before->bigstone_type - 1] += lost;
      }
    }
    // Comes on top of the layer points above: going from 3 layers to 1 pays 200 there and 200
    // here, and firefly rises by 2.
    if (before->stone == 50) {
      const int64_t lost = before->stone_layers - after->stone_layers;
      if (lost > 0) {
        points += 100 * lost;
        progress.firefly += lost;
      }
    }
  } else if (symbol == 10) {
    points += 200 * static_cast<int64_t>(before->chocolate - after->chocolate);
    if (removed) progress.chocolate += 1;
  } else if (symbol == 11) {
    points += 100 * static_cast<int64_t>(before->move_layers - after->move_layers);
    if (removed) {
      switch (before->move_kind) {
        case 0: progress.movestone += 1; break;
        case 2: progress.move_static_stone += 1; break;
        case 3: progress.hard_move_stone += 1; break;
        case 4: progress.bottle += 1; break;
        default: break;
      }
    }
  } else if (symbol == 12 && removed) {
    progress.s12 += 1;
  } else if (symbol == 13 && removed) {
    progress.s13 += 1;
  }

  // Outside the symbol chain, because a lock or oil can go while the candy under it stays.
  // Progress waits for the last layer.
  if (before->lock >= 1 && after->lock <= 0) progress.lock += 1;
  if (before->oil >= 1 && after->oil <= 0) progress.oil += 1;

  const int kind = before->collect_type;
  // The collectable must be gone: a change from one type to another counts nothing. The range
  // check also guards the index kind - 1.
  if (kind >= 1 && kind <= 9 && after->collect_type <= 0) {
    int64_t* collects[] = {&progress.collect1, &progress.collect2, &progress.collect3,
                           &progress.collect4, &progress.collect5, &progress.collect6,
                           &progress.collect7, &progress.collect8, &progress.collect9};
    *collects[kind - 1] += 1;
  }
  return points;
}

// Under rule 1 the points pass through untouched. Under rule 2 they are replaced, not added to, so
// of_cal is still needed for its progress counters, and changes to symbols outside 0 to 7 score
// nothing.
int64_t LevelTarget::of_cal_score_type2(const Cell* before, const Cell* after, int64_t& points) {
  if (scoreType != 2) return points;
  if (!before || !after || before->symbol < 0 || before->symbol > 7) {
    points = 0;
    return points;
  }
  // Each settle adds 50 until the cap at 8: a settleCount of 3 gives 150, and 8 or more gives 400.
  const int64_t base = std::min<int64_t>(50 * settleCount, 400);
  if (isRemoved(after)) {
    // With a settleCount of 3, a plain candy is worth 250 and one with a tool 450.
    points = base + ((before->tool >= 1 && before->tool <= 10) ? 300 : 100);
  } else if (isBombFirstBlast(before, after)) {
    points = base + 100;
  } else {
    points = 0;
  }
  return points;
}

int LevelTarget::of_cal_big(ExchangeType exchangeType) {
  switch (exchangeType) {
    case 2: progress.line_line += 1; break;
    case 3: progress.bomb_bomb += 1; break;
    case 4:
      // A combination can also feed the single goals: this one counts as one bomb and one line
      // besides itself, and case 7 as one bomb.
      progress.bomb_line += 1;
      progress.bomb += 1;
      progress.line += 1;
      break;
    case 6: progress.same_line += 1; break;
    case 7:
      progress.same_bomb += 1;
      progress.bomb += 1;
      break;
    case 8: progress.same_same += 1; break;
    case 9: progress.same_fish += 1; break;
    default: break;
  }
  return 1;
}

// The checks run upwards so the highest threshold reached wins. Nothing lowers stars or bestScore,
// even if points is negative.
void LevelTarget::of_add_score(int64_t points) {
  progress.score += points;
  if (progress.score > bestScore) bestScore = progress.score;
  if (progress.score >= star1) stars = 1;
  if (progress.score >= star2) stars = 2;
  if (progress.score >= star3) stars = 3;
}

// Follows the display order and skips goals the level does not have, so entries line up with the
// goal list. A goal of 20 with progress 23 gives 0.
std::vector<int32_t> LevelTarget::of_get_remaining_list() {
  std::vector<TargetItem*> list = of_get_target_list();
  std::vector<int32_t> remaining;
  for (const TargetItem* item : list) {
    remaining.push_back(static_cast<int32_t>(std::max<int64_t>(*item->goal - *item->progress, 0)));
  }
  // Frees the temporary items made above; targetList and its items are not involved.
  of_delete_target_list(list);
  return remaining;
}
