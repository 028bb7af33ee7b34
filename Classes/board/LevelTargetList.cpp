// The goal list the panels show, and the goal pictures that one cell change or
// one combination sends flying to it; a picture finds its icon by file name.
#include <string>

#include "board/Cell.h"
#include "board/LevelTarget.h"

namespace {

// Maps each goal to its picture and builds from that table the list of goals a level has, then
// names the pictures to play when a cell change or a combination advances a goal. The table holds
// member pointers, so one constant table serves every LevelTarget and each TargetItem gets the
// addresses of the live goal and counter. The two picture methods keep no state and repeat the
// conditions of of_cal and of_cal_big, so a rule changed in one place has to change in the other.
// File names link the two halves: a played picture has to carry the name its goal has in the
// table.
struct ListRow {
  const char* picture;
  int64_t LevelTarget::Goals::*goal;
  int64_t LevelTarget::Progress::*progress;
};

// Takes both member pointers from one name, so a goal cannot be paired with another goal's
// counter. It needs the field to exist under the same name in Goals and Progress.
#define GOAL_ROW(picture, name) {picture, &LevelTarget::Goals::name, &LevelTarget::Progress::name}

// Display order; bottle comes before hardstone1 here, unlike the goal counts.
const ListRow kListRows[] = {
    GOAL_ROW("target_score.png", score),
    GOAL_ROW("jelly1.png", jelly),
    GOAL_ROW("f0.png", s0), GOAL_ROW("f1.png", s1), GOAL_ROW("f2.png", s2), GOAL_ROW("f3.png", s3),
    GOAL_ROW("f4.png", s4), GOAL_ROW("f5.png", s5), GOAL_ROW("f6.png", s6), GOAL_ROW("f7.png", s7),
    GOAL_ROW("f12.png", s12), GOAL_ROW("f13.png", s13),
    GOAL_ROW("target_line.png", line), GOAL_ROW("target_bomb.png", bomb), GOAL_ROW("target_same.png", same),
    GOAL_ROW("target_line_line.png", line_line), GOAL_ROW("target_bomb_bomb.png", bomb_bomb),
    GOAL_ROW("target_bomb_line.png", bomb_line), GOAL_ROW("target_same_same.png", same_same),
    GOAL_ROW("target_same_line.png", same_line), GOAL_ROW("target_same_bomb.png", same_bomb),
    GOAL_ROW("target_stone1.png", stone_0), GOAL_ROW("stone_oil.png", stone_1),
    GOAL_ROW("target_stone_10.png", stone_10), GOAL_ROW("target_stone_20.png", stone_20),
    GOAL_ROW("move_stone1.png", movestone), GOAL_ROW("chocolate1.png", chocolate),
    GOAL_ROW("lock1.png", lock), GOAL_ROW("oil1.png", oil), GOAL_ROW("target_bear.png", bear),
    GOAL_ROW("target_firefly.png", firefly), GOAL_ROW("target_move_static_stone.png", move_static_stone),
    GOAL_ROW("target_hard_move_stone.png", hard_move_stone), GOAL_ROW("target_bottle.png", bottle),
    GOAL_ROW("hardstone1.png", hardstone1), GOAL_ROW("footcloth.png", footcloth),
    GOAL_ROW("target_collect1.png", collect1), GOAL_ROW("target_collect2.png", collect2),
    GOAL_ROW("target_collect3.png", collect3), GOAL_ROW("target_collect4.png", collect4),
    GOAL_ROW("target_collect5.png", collect5), GOAL_ROW("target_collect6.png", collect6),
    GOAL_ROW("target_collect7.png", collect7), GOAL_ROW("target_collect8.png", collect8),
    GOAL_ROW("target_collect9.png", collect9),
    GOAL_ROW("target_bigstone_type1.png", bigstone_type1), GOAL_ROW("target_bigstone_type2.png", bigstone_type2),
    GOAL_ROW("target_bigstone_type3.png", bigstone_type3), GOAL_ROW("target_bigstone_type4.png", bigstone_type4),
    GOAL_ROW("target_bigstone_type5.png", bigstone_type5), GOAL_ROW("target_bigstone_type6.png", bigstone_type6),
    GOAL_ROW("target_bigstone_type7.png", bigstone_type7), GOAL_ROW("target_bigstone_type8.png", bigstone_type8),
};

#undef GOAL_ROW

// Has to give the same names as the f0.png to f7.png rows of the table.
std::string colourPicture(int colour) { return "f" + std::to_string(colour) + ".png"; }

}  // namespace

std::vector<TargetItem*> LevelTarget::of_get_target_list() {
  std::vector<TargetItem*> list;
  for (const ListRow& row : kListRows) {
    // Items hold pointers, not copies, so they follow later progress without a rebuild. A goal
    // that rises from 0 after this call is missing until the list is built again.
    if (goal.*row.goal >= 1) list.push_back(new TargetItem(row.picture, &(goal.*row.goal), &(progress.*row.progress)));
  }
  return list;
}

// All old items are deleted, so a TargetItem pointer taken from targetList earlier must not be
// used after this call.
void LevelTarget::of_rebuild_target_list() {
  std::vector<TargetItem*> fresh = of_get_target_list();
  of_delete_target_list(targetList);
  targetList = std::move(fresh);
}

void LevelTarget::of_delete_target_list(std::vector<TargetItem*>& list) {
  for (TargetItem* item : list) delete item;
  // Emptying the list keeps a second call from deleting the same items again.
  list.clear();
}

// Changes nothing and does not look at goal: it also names pictures for goals this level lacks,
// and the caller has to match them against the list.
std::vector<std::string> LevelTarget::of_get_target_play_imgs(const Cell* before, const Cell* after) const {
  std::vector<std::string> pictures;
  if (!before || !after) return pictures;
  const bool removed = after->symbol < 0;
  const int symbol = before->symbol;

  if (before->jelly >= 1 && after->jelly == 0) pictures.push_back("jelly1.png");
  if (before->bear >= 1 && after->bear == 0) pictures.push_back("target_bear.png");

  // One removal can give two pictures: a symbol 2 candy with tool 1 yields f2.png and
  // target_line.png. Tool 6 adds none, as the fish counter has no goal.
  if (symbol >= 0 && symbol <= 8 && removed) {
    if (symbol <= 7) pictures.push_back(colourPicture(symbol));
    if (before->tool == 1 || before->tool == 2) pictures.push_back("target_line.png");
    else if (before->tool == 4 && (before->bomb_state == 2 || before->bomb_state == 4))
      pictures.push_back("target_bomb.png");
    else if (before->tool == 5) pictures.push_back("target_same.png");
  }
  // The same test as isBombFirstBlast, which is local to its own source file. The candy is still
  // there, so only its colour is played; the bomb picture waits for the removal.
  if (symbol >= 0 && symbol <= 7 && before->tool == 4 && (before->bomb_state == 1 || before->bomb_state == 3) &&
      after->symbol >= 0 && after->symbol <= 7 && after->tool == 4 &&
      (after->bomb_state == 2 || after->bomb_state == 4)) {
    pictures.push_back(colourPicture(symbol));
  }
  if (removed && symbol == 12) pictures.push_back("f12.png");
  if (removed && symbol == 13) pictures.push_back("f13.png");
  if (removed && symbol == 9) {
    // The names follow the table rows and not the stone number: stone 0 plays target_stone1.png
    // and stone 1 plays stone_oil.png.
    switch (before->stone) {
      case 0: pictures.push_back("target_stone1.png"); break;
      case 1: pictures.push_back("stone_oil.png"); break;
      case 10: pictures.push_back("target_stone_10.png"); break;
      case 20: pictures.push_back("target_stone_20.png"); break;
      case 60: pictures.push_back("hardstone1.png"); break;
      default: break;
    }
  }
  if (removed && symbol == 10) pictures.push_back("chocolate1.png");
  if (removed && symbol == 11) {
    switch (before->move_kind) {
      case 0: pictures.push_back("move_stone1.png"); break;
      case 2: pictures.push_back("target_move_static_stone.png"); break;
      case 3: pictures.push_back("target_hard_move_stone.png"); break;
      case 4: pictures.push_back("target_bottle.png"); break;
      default: break;
    }
  }
  // Independent of the symbol and of removal, as in of_cal, so a lock opening over a candy that
  // stays is still shown.
  if (before->lock >= 1 && after->lock < 1) pictures.push_back("lock1.png");
  if (before->oil >= 1 && after->oil < 1) pictures.push_back("oil1.png");

  if (symbol == 9 && before->stone == 50) {
    // One picture per layer lost: 3 layers down to 1 gives two. If no layer was lost the loop does
    // not run.
    for (int i = after->stone_layers; i < before->stone_layers; ++i) pictures.push_back("target_firefly.png");
  }
  if (symbol == 9 && before->stone == 100 && before->bigstone_anchor == 1 && before->bigstone_type >= 1) {
    // These names carry a tail after the semicolon: type 2 going from 5 hits to 3 gives
    // "target_bigstone_type2.png;3" and "target_bigstone_type2.png;4". Only the part before the
    // semicolon equals the table's name, so whoever looks up the icon has to cut the tail off.
    const std::string picture = "target_bigstone_type" + std::to_string(before->bigstone_type) + ".png;";
    for (int i = after->bigstone_hits; i < before->bigstone_hits; ++i) pictures.push_back(picture + std::to_string(i));
  }
  const int kind = before->collect_type;
  // Same condition as the collect counters: type 4 turning into type 5 plays nothing, type 4
  // turning into 0 plays target_collect4.png.
  if (kind >= 1 && kind <= 9 && after->collect_type <= 0) {
    pictures.push_back("target_collect" + std::to_string(kind) + ".png");
  }
  return pictures;
}

std::vector<std::string> LevelTarget::of_get_target_play_imgs_big(ExchangeType exchangeType) const {
  switch (exchangeType) {
    case 2: return {"target_line_line.png"};
    case 3: return {"target_bomb_bomb.png"};
    // Three pictures for the three counters this combination moves in of_cal_big.
    case 4: return {"target_bomb_line.png", "target_bomb.png", "target_line.png"};
    case 6: return {"target_same_line.png"};
    case 7: return {"target_same_bomb.png", "target_bomb.png"};
    case 8: return {"target_same_same.png"};
    // Also covers combination 9, whose counter has no goal and so no icon to fly to.
    default: return {};
  }
}
