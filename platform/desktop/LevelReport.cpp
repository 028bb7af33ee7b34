// Text of the running level as the launcher prints it.
#include "LevelReport.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/CellGenerator.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/TargetItem.h"
#include "manager/CandyManager.h"

namespace desktop {
namespace {

// Turns the running level's state into plain text without changing that state. Two tables of
// member pointers pair printed names with fields, so goals and generator odds are printed by
// loops. goalsText builds the short progress strings behind goalProgress and missingGoals, while
// levelReport writes the full report in a fixed order: limits, stars, goals, board, tutorial
// notes, generators. Both paths walk the same goal table, so its order is the order of goals in
// either text. Without a target or a map the full report ends after the limits.
struct GoalField {
  const char* name;
  const char* words;  // what the player calls it
  int64_t LevelTarget::Goals::*goal;
  int64_t LevelTarget::Progress::*progress;
};

// One member name yields the printed key and both member pointers, so Goals and Progress must each
// have an int64_t member of that name. GOAL(lock, "locks") becomes "lock", "locks",
// &LevelTarget::Goals::lock and &LevelTarget::Progress::lock.
#define GOAL(n, words) {#n, words, &LevelTarget::Goals::n, &LevelTarget::Progress::n}
const GoalField kGoals[] = {
    GOAL(score, "score"),
    GOAL(jelly, "jelly"),
    GOAL(s0, "colour-0 candies"),
    GOAL(s1, "colour-1 candies"),
    GOAL(s2, "colour-2 candies"),
    GOAL(s3, "colour-3 candies"),
    GOAL(s4, "colour-4 candies"),
    GOAL(s5, "colour-5 candies"),
    GOAL(s6, "colour-6 candies"),
    GOAL(s7, "colour-7 candies"),
    GOAL(s12, "fruits"),
    GOAL(s13, "fruits of the second kind"),
    GOAL(line, "line candies"),
    GOAL(bomb, "bomb candies"),
    GOAL(same, "colour bombs"),
    GOAL(line_line, "line and line swaps"),
    GOAL(bomb_bomb, "bomb and bomb swaps"),
    GOAL(bomb_line, "bomb and line swaps"),
    GOAL(same_same, "colour bomb and colour bomb swaps"),
    GOAL(same_line, "colour bomb and line swaps"),
    GOAL(same_bomb, "colour bomb and bomb swaps"),
    GOAL(stone_0, "stones"),
    GOAL(stone_1, "oil stones"),
    GOAL(stone_10, "cake bombs"),
    GOAL(stone_20, "second cake bombs"),
    GOAL(movestone, "moving stones"),
    GOAL(chocolate, "chocolate"),
    GOAL(lock, "locks"),
    GOAL(oil, "oil"),
    GOAL(bear, "jelly bears"),
    GOAL(firefly, "fireflies"),
    GOAL(move_static_stone, "fixed moving stones"),
    GOAL(hard_move_stone, "hard moving stones"),
    GOAL(hardstone1, "hard stones"),
    GOAL(bottle, "bottles"),
    GOAL(footcloth, "footcloth"),
    GOAL(collect1, "collectables 1"),
    GOAL(collect2, "collectables 2"),
    GOAL(collect3, "collectables 3"),
    GOAL(collect4, "collectables 4"),
    GOAL(collect5, "collectables 5"),
    GOAL(collect6, "collectables 6"),
    GOAL(collect7, "collectables 7"),
    GOAL(collect8, "collectables 8"),
    GOAL(collect9, "collectables 9"),
    GOAL(bigstone_type1, "big stones 1"),
    GOAL(bigstone_type2, "big stones 2"),
    GOAL(bigstone_type3, "big stones 3"),
    GOAL(bigstone_type4, "big stones 4"),
    GOAL(bigstone_type5, "big stones 5"),
    GOAL(bigstone_type6, "big stones 6"),
    GOAL(bigstone_type7, "big stones 7"),
    GOAL(bigstone_type8, "big stones 8"),
};
#undef GOAL

struct OddsField {
  const char* name;
  int32_t CellGenerator::*value;
};

// The printed key is the member's own name, so renaming a member of CellGenerator changes the
// report too.
#define ODDS(n) {#n, &CellGenerator::n}
const OddsField kOdds[] = {
    ODDS(radio_map_none),          ODDS(radio_jelly_1),           ODDS(radio_jelly_2),
    ODDS(radio_jelly_3),           ODDS(radio_jelly_4),           ODDS(radio_jelly_5),
    ODDS(radio_stone_1),           ODDS(radio_stone_2),           ODDS(radio_stone_3),
    ODDS(radio_stone_4),           ODDS(radio_stone_5),           ODDS(radio_chocolate_1),
    ODDS(radio_chocolate_2),       ODDS(radio_move_stone_1),      ODDS(radio_move_stone_2),
    ODDS(radio_move_stone_3),      ODDS(radio_move_stone_4),      ODDS(radio_move_stone_5),
    ODDS(radio_hard_move_stone_1), ODDS(radio_hard_move_stone_2), ODDS(radio_hard_move_stone_3),
    ODDS(radio_hard_move_stone_4), ODDS(radio_hard_move_stone_5), ODDS(radio_bottle),
    ODDS(radio_bomb_timer_5),      ODDS(radio_bomb_timer_7),      ODDS(radio_bomb_timer_9),
    ODDS(radio_bomb_timer_12),     ODDS(radio_bomb_timer_15),     ODDS(radio_bomb_timer_20),
    ODDS(radio_bomb_timer_30),     ODDS(radio_color2),            ODDS(radio_lock_1),
    ODDS(radio_lock_2),            ODDS(radio_oil_1),             ODDS(radio_oil_2),
    ODDS(radio_coin_1),            ODDS(radio_coin_2),            ODDS(radio_tool_1),
    ODDS(radio_tool_2),            ODDS(radio_tool_4),            ODDS(radio_tool_5),
    ODDS(radio_tool_6),            ODDS(radio_tool_7),            ODDS(radio_tool_8),
    ODDS(radio_tool_9),            ODDS(radio_tool_11),           ODDS(radio_tool_12),
    ODDS(radio_fruit_12),          ODDS(radio_fruit_13),          ODDS(bomb_timer_base_number),
};
#undef ODDS

// One square: what stands in it, then its marks.
std::string square(const Cell& cell) {
  // A square off the map returns before any mark is added, so whatever else its cell holds stays
  // out of the report.
  if (cell.map != 1) return "#";
  std::string t;
  switch (cell.symbol) {
    case SYMBOL_EMPTY: t = "."; break;
    // Here the tool picks the letter itself: any tool but the wheel reads as S. That is why the
    // tool marks below skip colourless cells.
    case SYMBOL_COLORLESS: t = cell.tool == TOOL_WHEEL ? "W" : "S"; break;
    case SYMBOL_STONE: t = "X" + std::to_string(cell.stone); break;
    case SYMBOL_CHOCOLATE: t = "C"; break;
    case SYMBOL_MOVE_STONE: t = "M" + std::to_string(cell.move_kind); break;
    case SYMBOL_GOODS_12: t = "F"; break;
    case SYMBOL_GOODS_13: t = "F13"; break;
    // Other symbols print as their number, so symbol 3 with a bomb and two layers of jelly ends up
    // as "3*jj".
    default: t = std::to_string(cell.symbol); break;
  }
  if (cell.symbol != SYMBOL_COLORLESS) {
    switch (cell.tool) {
      case TOOL_LINE_ROW: t += "-"; break;
      case TOOL_LINE_COL: t += "|"; break;
      case TOOL_BOMB: t += "*"; break;
      case TOOL_FISH: t += "~"; break;
      case TOOL_ADD_SECONDS: t += "s"; break;
      case TOOL_ADD_MOVES: t += "m"; break;
      case TOOL_TIMER_BOMB: t += "t" + std::to_string(cell.timer); break;
      case TOOL_EGG: t += "g"; break;
      case TOOL_LUCK: t += "u"; break;
      default: break;
    }
  }
  // A single layer is the plain case and gets no suffix. A stone of kind 1 with three layers reads
  // "X1x3". The three counts are tested separately, so a cell could carry more than one suffix.
  if (cell.stone_layers > 1) t += "x" + std::to_string(cell.stone_layers);
  if (cell.move_layers > 1) t += "x" + std::to_string(cell.move_layers);
  if (cell.chocolate > 1) t += "x" + std::to_string(cell.chocolate);
  // The count is held at zero or above before the cast, because a negative value would turn into a
  // huge size_t and the string constructor would throw. A lock of 2 adds "LL".
  t += std::string(static_cast<size_t>(cell.lock > 0 ? cell.lock : 0), 'L');
  t += std::string(static_cast<size_t>(cell.oil > 0 ? cell.oil : 0), 'O');
  t += std::string(static_cast<size_t>(cell.jelly > 0 ? cell.jelly : 0), 'j');
  if (cell.footcloth > 0) t += "c";
  if (cell.bear == 1) t += "b";
  if (cell.covered == 1) t += "k";
  if (cell.spawner) t += "+";
  if (cell.exit) t += "e";
  return t;
}

// Odds equal to zero are left out, and "defaults" stands for a generator whose listed odds are all
// zero. A null generator prints "none" and returns before any field is read through the pointer.
void generatorLines(std::ostringstream& out, const char* section, const CellGenerator* gen) {
  out << "generator \"" << section << "\":";
  if (gen == nullptr) {
    out << " none\n";
    return;
  }
  bool any = false;
  for (const OddsField& f : kOdds) {
    const int32_t v = gen->*f.value;
    if (v == 0) continue;
    out << " " << f.name << "=" << v;
    any = true;
  }
  if (!any) out << " defaults";
  out << "\n";
  const std::pair<const char*, const CellGenerator::ColorBag*> bags[] = {
      {"colours", &gen->colorWeight}, {"colours_tail5", &gen->colorWeightTail5},
      {"colours_tail10", &gen->colorWeightTail10}};
  for (const auto& [name, bag] : bags) {
    if (bag->empty()) continue;
    out << "  " << name << ":";
    int64_t previous = 0;
    for (size_t i = 0; i < bag->colors.size(); ++i) {
      // The bag keeps running totals, so a colour's own weight is its total less the one before
      // it. Totals of 10, 30 and 60 print as weights 10, 20 and 30. This needs cumulative to be at
      // least as long as colors, and previous to start again at 0 for each bag.
      out << " " << bag->colors[i] << "x" << (bag->cumulative[i] - previous);
      previous = bag->cumulative[i];
    }
    out << "\n";
  }
}

// "jelly 12/48" for each goal of the level, all or only those not reached.
std::string goalsText(const LevelTarget& target, bool missingOnly) {
  std::string text;
  for (const GoalField& f : kGoals) {
    const int64_t goal = target.goal.*f.goal;
    // A goal of zero or less is one the level does not ask for.
    if (goal <= 0) continue;
    const int64_t progress = target.progress.*f.progress;
    if (missingOnly && progress >= goal) continue;
    if (!text.empty()) text += ", ";
    // Progress beyond the goal is capped, so 50 of 48 reads "48/48". The goals line of levelReport
    // shows the uncapped number instead.
    text += std::string(f.words) + " " + std::to_string(std::min(progress, goal)) + "/" + std::to_string(goal);
  }
  return text;
}

}  // namespace

std::string goalProgress(const LevelTarget& target) { return goalsText(target, false); }

std::string missingGoals(const LevelTarget& target) { return goalsText(target, true); }

std::string levelReport(const CandyManager& m) {
  std::ostringstream out;
  const LevelMap* map = m.level_map;
  const LevelTarget* target = m.level_target;
  const size_t count = m.level_list ? m.level_list->entries.size() : 0;
  out << "level " << m.game_level << " of " << count;
  // Levels count from 1 but entries from 0, so level 1 reads entries[0]. The range test keeps the
  // index valid: for level 0, or a level past the end, the file name is simply left out.
  if (m.level_list && m.game_level >= 1 && static_cast<size_t>(m.game_level) <= count)
    out << " (" << m.level_list->entries[static_cast<size_t>(m.game_level - 1)].fileName << ")";
  out << "\n";
  // 0 is no limit of that kind.
  out << "limits: moves " << (m.moves_total > 0 ? std::to_string(m.moves_total) : std::string("no limit"))
      << ", time " << (m.time_total > 0 ? std::to_string(m.time_total) + " s" : std::string("no limit"));
  if (map) out << ", colours " << map->colors << ", board " << map->rows << " rows x " << map->columns << " columns";
  out << ", assist " << m.assist << "\n";
  // Everything from the stars to the board reads through both pointers. The generator lines are
  // skipped by this return as well.
  if (target == nullptr || map == nullptr) return out.str();

  out << "stars: " << target->star1 << " / " << target->star2 << " / " << target->star3
      << ", best score " << target->bestScore << "\n";
  out << "goals:";
  for (const GoalField& f : kGoals) {
    const int64_t goal = target->goal.*f.goal;
    if (goal <= 0) continue;
    out << " " << f.name << "=" << goal;
    const int64_t progress = target->progress.*f.progress;
    if (progress != 0) out << " (" << progress << " done)";
  }
  out << "\n";
  out << "goal list:";
  for (const TargetItem* item : target->targetList) {
    // The item holds a pointer to its goal, and a null one prints as 0.
    out << " " << item->picture << "=" << (item->goal ? *item->goal : 0);
  }
  out << "\n";

  // This legend describes the tokens that square() builds, so a letter or mark changed there has
  // to change here too.
  out << "board, top row first (0-7 candy, . empty, # no square, ? no cell, S colour bomb, W wheel, Xk stone of\n"
         "  kind k, C chocolate, Mk moving stone of kind k, F fruit 12, F13 fruit 13; marks: - | row and column\n"
         "  line, * bomb, ~ fish, s five more seconds, m five more moves, tN timer bomb at N, g egg, u luck,\n"
         "  xN layers, L lock (one a level), O oil (one a layer), j jelly (one a layer), c footcloth, b bear,\n"
         "  k covered, + spawner, e exit):\n";
  std::vector<std::vector<std::string>> tokens;
  // The width is that of the widest token on the whole board. It is known only after the last
  // cell, which is why the rows are collected first and printed in a second pass.
  size_t width = 1;
  // Row 0 is the bottom of the board, so counting down puts the top row first.
  for (int32_t r = map->rows - 1; r >= 0; --r) {
    std::vector<std::string> line;
    for (int32_t c = 0; c < map->columns; ++c) {
      const Cell* cell = map->cells[r][c];
      line.push_back(cell ? square(*cell) : "?");
      if (line.back().size() > width) width = line.back().size();
    }
    tokens.push_back(std::move(line));
  }
  // tokens starts with the top row, so the printed row number starts at rows - 1 and must fall by
  // one with each line.
  int32_t row = map->rows - 1;
  for (const auto& line : tokens) {
    out << (row < 10 ? "   " : "  ") << row << " |";
    for (size_t i = 0; i < line.size(); ++i) {
      out << " " << line[i];
      // The last token gets no padding, which avoids trailing blanks. The subtraction cannot wrap
      // below zero, since width is at least the size of every token.
      if (i + 1 < line.size()) out << std::string(width - line[i].size(), ' ');
    }
    out << "\n";
    --row;
  }
  if (!map->helpingBooster.empty()) out << "booster tutorial: " << map->helpingBooster << "\n";
  if (map->helpOn) out << "help picture: " << map->helpPicture << "\n";

  generatorLines(out, "radio", m.generator);
  generatorLines(out, "radio_egg", m.generator_egg);
  generatorLines(out, "radio_egg_good", m.generator_egg_good);
  return out.str();
}

}  // namespace desktop
