// Developer tools of the home page for the level data of model "001": the
// feature census, the normalised exports with their filler lines, the
// block-shuffled renumbering, the plain copy, the screen walk, the test
// background map, the skeleton loaders and the account page. Built only with
// the CANDY_DEV_TOOLS switch; the shipped library never holds them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/Cell.h"
#include "board/CellGenerator.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/TargetItem.h"
#include "dialog/DialogAccountReset.h"
#include "engine/Engine.h"
#include "game/LayerGame.h"
#include "layer/LayerMenu.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

// The level tools load their list under this key, and of_capture_screen compares it with g->model
// to tell whether the right list is already in place.
const char* const kModel = "001";
const char* const kTestMap = "home_test_map_big/layer_home_garden.csb";
const char* const kTestMapTile = "home_test_map_big/home_background__01.png";
constexpr float kCaptureDelay = 0.3f;
// Levels below this index keep their numbers in the renumbering.
constexpr int kFixedLevels = 120;

std::string read_asset(const std::string& name) { return FileUtils::getInstance()->getStringFromFile(name); }

// Tool outputs stay inside the writable folder.
void write_tool_file(const std::string& name, const std::string& text) {
  // The name must be relative. The test for two dots covers the whole text, so "a/../b" is refused
  // and so is "a..b". A refused file is logged and skipped, and the calling loop goes on with the
  // next one.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) {
    log("LayerMenu: tool output refused (not a name inside the writable folder)");
    return;
  }
  PF::write_string(name, text);
}

// Pads to at least four digits and never cuts: 7 gives "0007" and 12345 gives "12345". File names
// made with it therefore sort in number order up to 9999.
std::string four_digits(int64_t n) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04lld", static_cast<long long>(n));
  return buffer;
}

// The remainder lies between 0 and 99999 and is printed in six places, so 42 becomes
// "TINSERT_000042" and the first digit is always 0. Two fillers may carry the same number.
std::string filler_line() {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "TINSERT_%06d", std::rand() % 100000);
  return buffer;
}

// The same tag opens and closes a section: key "oil" with body "0" gives "[oil]0[oil]". The
// encoder searches for this exact text, so a stray space or line feed in a level file keeps its
// section from matching.
std::string section(const std::string& key, const std::string& body) { return "[" + key + "]" + body + "[" + key + "]"; }

// A line feed, then nine lines of nine values each ending in a line feed.
std::string grid(const std::string& value, const std::string& separator) {
  // The separator goes before each value except the first, so no row ends in one. With value "0"
  // and no separator the body is a line feed and nine rows of "000000000", 91 characters in all.
  std::string line;
  for (int i = 0; i < 9; ++i) line += (i == 0 ? "" : separator) + value;
  std::string body = "\n";
  for (int i = 0; i < 9; ++i) body += line + "\n";
  return body;
}

// Grids written without separators whose neutral value is 0. The encoder drops such a section when
// all 81 cells are 0; one other digit keeps the whole grid.
const char* const kZeroGridKeys[] = {
    "firefly",   "oil",       "lock",          "bigstone",          "lotus",    "collect_type", "moveoil",
    "haveobstacle", "havetool", "havechocolate", "hard_move_stone", "move_static_stone", "mushroom", "hardstone",
    "charge_tool", "footcloth", "jelly_bear",  "jelly",             "coin",     "wind"};

// Single-value sections that the encoder drops when the body is exactly "0". The list is built
// from 8 fixed names, 10 stone names, 7 timers and 12 tools, 37 keys in all. A new odds key must
// be added here or its zero sections stay in the exports.
std::vector<std::string> odds_keys() {
  std::vector<std::string> keys = {"radio_chocolate_1", "radio_chocolate_2", "radio_bottle", "radio_color2",
                                   "radio_coin_1",      "radio_coin_2",      "radio_fruit_12", "radio_fruit_13"};
  for (int i = 1; i <= 5; ++i) {
    keys.push_back("radio_move_stone_" + PF::tostring(i));
    keys.push_back("radio_hard_move_stone_" + PF::tostring(i));
  }
  for (int t : {5, 7, 9, 12, 15, 20, 30}) keys.push_back("radio_bomb_timer_" + PF::tostring(t));
  for (int i = 1; i <= 12; ++i) keys.push_back("radio_tool_" + PF::tostring(i));
  return keys;
}

// The goal counterpart of odds_keys, used the same way: 8 target_s keys, 22 named ones and 8
// bigstone types make 38.
std::vector<std::string> goal_keys() {
  std::vector<std::string> keys;
  // The numbers are not continuous: they jump from 5 to 12, so a plain counting loop would build
  // keys that do not belong in this list.
  for (int c : {0, 1, 2, 3, 4, 5, 12, 13}) keys.push_back("target_s" + PF::tostring(c));
  for (const char* k : {"line", "bomb", "same", "line_line", "bomb_bomb", "bomb_line", "same_same", "same_line",
                        "same_bomb", "stone_0", "stone_1", "stone_10", "stone_20", "movestone", "chocolate", "lock",
                        "oil", "firefly", "move_static_stone", "hard_move_stone", "hardstone1", "bottle"})
    keys.push_back(std::string("target_") + k);
  for (int i = 1; i <= 8; ++i) keys.push_back("target_bigstone_type" + PF::tostring(i));
  return keys;
}

// These are removed only when their whole body is one line feed. Any content left inside keeps the
// wrapper.
const char* const kEmptySectionKeys[] = {"radio", "radio_egg", "radio_egg_good", "new", "from",
                                         "exit",  "bar",       "road",           "covering"};

// Tags in front of which the encoder may put filler lines. A key that the level text does not hold
// is skipped, so the list can cover sections that few levels have.
const char* const kFillerKeys[] = {
    "config", "column_count", "moves_total", "magic_charge_need", "tool", "radio", "radio_egg", "radio_egg_good",
    "target", "target_s0", "target_score", "target_score_star3", "target_stone_0_auto", "target_stone_1_auto",
    "target_stone_10_auto", "target_movestone_auto", "target_chocolate_auto", "target_lock_auto",
    "target_oil_auto", "target_firefly_auto", "target_move_static_stone_auto", "target_hard_move_stone_auto",
    "screen", "map", "new", "new_cell_data", "from", "exit", "bar", "road", "covering", "jelly", "jelly_bear",
    "footcloth", "symbol", "stone_0_color", "timer", "lock", "oil", "coin", "wind", "color2", "factory_symbol",
    "charge_screen_tool_need", "firefly", "hardstone", "mushroom", "move_static_stone", "hard_move_stone",
    "havechocolate", "havetool", "haveobstacle", "moveoil", "collect_type", "lotus", "bigstone", "help",
    "help_screen", "help_points", "help_png_begin", "helping_magic_gaming", "helping_magic_gaming_points"};

// Runs for one cell but adds to the line of the whole level. Names go through of_append_feature,
// which drops one already present, so the order in the line is the order in which features are
// first met.
void append_cell_features(std::string& line, const Cell& cell) {
  auto counted = [&line](const char* name, int64_t count) {
    // The amount becomes part of the name: oil 2 is recorded as "oil2", a different feature from
    // "oil1". Zero and negative amounts add nothing.
    if (count > 0) LayerMenu::of_append_feature(line, name + PF::tostring(count));
  };
  auto flag = [&line](const char* name, bool on) {
    if (on) LayerMenu::of_append_feature(line, name);
  };
  counted("oil", cell.oil);
  counted("jelly", cell.jelly);
  counted("lock", cell.lock);
  counted("moveoil", cell.moveoil);
  flag("havechocolate", cell.havechocolate > 0);
  flag("havetool", cell.havetool > 0);
  // This field is text, unlike its neighbours, and the word for none is "0". Any other text sets
  // the flag.
  flag("haveobstacle", cell.haveobstacle != "0");
  flag("wind", cell.wind > 0);
  // Zero is a real value here and negative means none, which is why the test differs from the
  // others. The encoder agrees: its neutral color2 grid is filled with -1.
  flag("color2", cell.color2 >= 0);
  const std::string layers = PF::tostring(cell.stone_layers);
  // The stone kind is read only when the symbol says the cell holds a stone. Plain and hard stones
  // carry their layer count in the name, while the other kinds use a fixed name.
  if (cell.symbol == SYMBOL_STONE) {
    switch (cell.stone) {
      case STONE_PLAIN: LayerMenu::of_append_feature(line, "stone" + layers); break;
      case STONE_CAKE_A_FIRST: LayerMenu::of_append_feature(line, "pie3"); break;
      case STONE_CAKE_B_FIRST: LayerMenu::of_append_feature(line, "pie5"); break;
      case STONE_FACTORY: LayerMenu::of_append_feature(line, "factory"); break;
      case STONE_CHARGE: LayerMenu::of_append_feature(line, "chargetool"); break;
      case STONE_FIREFLY: LayerMenu::of_append_feature(line, "firefly"); break;
      case STONE_HARD: LayerMenu::of_append_feature(line, "hardstone" + layers); break;
      default: break;
    }
  }
  if (cell.symbol == SYMBOL_CHOCOLATE) LayerMenu::of_append_feature(line, "chocolate" + PF::tostring(cell.chocolate));
  if (cell.symbol == SYMBOL_MOVE_STONE) {
    const std::string moving = PF::tostring(cell.move_layers);
    // move_kind has one value, so at most one of these three tests adds a name. The ghost is
    // listed without a layer count.
    if (cell.move_kind == MOVE_STONE) LayerMenu::of_append_feature(line, "movestone" + moving);
    if (cell.move_kind == MOVE_GHOST) LayerMenu::of_append_feature(line, "ghost");
    if (cell.move_kind == MOVE_STATIC_STONE) LayerMenu::of_append_feature(line, "staticmovestone" + moving);
  }
  flag("road", cell.road);
  flag("from", cell.portal_exit);
  flag("bar", cell.bar_up || cell.bar_left || cell.bar_right || cell.bar_down);
  switch (cell.tool) {
    case TOOL_FISH: LayerMenu::of_append_feature(line, "butterfly"); break;
    case TOOL_WHEEL: LayerMenu::of_append_feature(line, "wheel"); break;
    case TOOL_ADD_MOVES: LayerMenu::of_append_feature(line, "add5move"); break;
    case TOOL_TIMER_BOMB: LayerMenu::of_append_feature(line, "timerbomb"); break;
    case TOOL_EGG: LayerMenu::of_append_feature(line, "egg"); break;
    case TOOL_LUCK: LayerMenu::of_append_feature(line, "luck"); break;
    default: break;
  }
}

// Records what the generator may produce, even if no cell of the board holds it at the start.
// Names such as "wheel" and "luck" match those of the cell pass, so a feature found both ways is
// listed once.
void append_odds_features(std::string& line, const CellGenerator& odds) {
  const CellGenerator& o = odds;
  // Seven separate odds fold into one name, the same "timerbomb" that a cell with such a tool
  // gives.
  const bool timer = o.radio_bomb_timer_5 > 0 || o.radio_bomb_timer_7 > 0 || o.radio_bomb_timer_9 > 0 ||
                     o.radio_bomb_timer_12 > 0 || o.radio_bomb_timer_15 > 0 || o.radio_bomb_timer_20 > 0 ||
                     o.radio_bomb_timer_30 > 0;
  // The array order is the order in the census line. An entry pairs the printed name with its
  // condition, so a new kind of odds needs just one more pair.
  const std::pair<const char*, bool> features[] = {
      {"chocolate1", o.radio_chocolate_1 > 0}, {"chocolate2", o.radio_chocolate_2 > 0},
      {"timerbomb", timer},                     {"lock1", o.radio_lock_1 > 0},
      {"lock2", o.radio_lock_2 > 0},            {"oil1", o.radio_oil_1 > 0},
      {"oil2", o.radio_oil_2 > 0},              {"movestone1", o.radio_move_stone_1 > 0},
      {"movestone2", o.radio_move_stone_2 > 0}, {"stone1", o.radio_stone_1 > 0},
      {"stone2", o.radio_stone_2 > 0},          {"stone3", o.radio_stone_3 > 0},
      {"stone4", o.radio_stone_4 > 0},          {"stone5", o.radio_stone_5 > 0},
      {"butterfly", o.radio_tool_6 > 0},        {"wheel", o.radio_tool_7 > 0},
      {"add5second", o.radio_tool_8 > 0},       {"add5move", o.radio_tool_9 > 0},
      {"egg", o.radio_tool_11 > 0},             {"luck", o.radio_tool_12 > 0},
      {"color2", o.radio_color2 > 0}};
  for (const auto& [name, on] : features)
    if (on) LayerMenu::of_append_feature(line, name);
}

// The level list of the model the tools walk.
const std::vector<LevelEntry>& tool_levels() {
  // The list is loaded again on each call, and the returned reference points into the manager's
  // own list. A caller that starts levels or reloads the list while walking it should hold a copy,
  // as the census does.
  g->of_load_level_list(kModel);
  return g->level_list->entries;
}

}  // namespace

// ---- census ----------------------------------------------------------------

void LayerMenu::of_append_feature(std::string& line, const std::string& name) {
  // The commas are added on both sides, so two neighbours are parted by two: ",oil2,,jelly1,". A
  // reader that splits at commas must expect empty parts.
  if (line.find(name) != std::string::npos) return;
  line += "," + name + ",";
}

// Reads the manager's state, so the level must have been started just before. Four parts are
// joined by colons: file, limits, goals, features. For file "a", limits printing as 30 and 0, a
// goal picture "p" and one cell with oil 2, the line is "a:30,0:,p,:,oil2,".
std::string LayerMenu::of_census_line(const std::string& fileName) {
  std::string line = fileName + ":" + PF::tostring(g->moves_total) + "," + PF::tostring(g->time_total) + ":";
  if (g->level_target != nullptr) {
    std::vector<TargetItem*> goals = g->level_target->of_get_target_list();
    for (const TargetItem* goal : goals) line += "," + goal->picture + ",";
    // The goal list comes as raw pointers that are handed back here for deletion, so nothing may
    // read a goal after this call.
    LevelTarget::of_delete_target_list(goals);
  }
  line += ":";
  // Features are looked up in their own part, so a goal or file name never hides one.
  std::string features;
  // Without a board the feature part simply misses its cell entries. Null cells are places without
  // a cell and are passed over.
  if (LevelMap* board = g->level_map) {
    for (int32_t row = 0; row < board->rows; ++row)
      for (int32_t column = 0; column < board->columns; ++column)
        if (const Cell* cell = board->cells[static_cast<size_t>(row)][static_cast<size_t>(column)])
          append_cell_features(features, *cell);
  }
  if (g->generator != nullptr) append_odds_features(features, *g->generator);
  return line + features + "\n";
}

void LayerMenu::of_census_levels() {
  // A copy, because of_start runs inside the loop: the names stay fixed whatever starting a level
  // does to the manager's list.
  const std::vector<LevelEntry> levels = tool_levels();
  std::string out;
  for (size_t i = 0; i < levels.size(); ++i) {
    // A level that does not start would be counted with the limits of the one before.
    if (g->of_start(static_cast<int32_t>(i)) != 1) {
      log("LayerMenu: census skips a level that does not start");
      continue;
    }
    out += of_census_line(levels[i].fileName);
  }
  // Written once after the walk, so a walk that is cut short stores nothing.
  PF::write_string(kCensusKey, out);
}

// ---- encoder ---------------------------------------------------------------

void LayerMenu::of_create_new_screen_data_encode_level_addline(std::string& text, const std::string& key) {
  if (std::rand() % 2 != 0) return;
  const size_t at = text.find("[" + key + "]");
  if (at == std::string::npos) return;
  // The line feeds on both sides put the filler on a line of its own, even if the text before the
  // tag does not end in one.
  std::string filler = "\n" + filler_line() + "\n";
  if (std::rand() % 3 == 0) filler += filler_line() + "\n";
  text.insert(at, filler);
}

// Works in place and in a fixed order: neutral sections out, then format, then empty wrappers out,
// then fillers in. Fillers must come last, because the removals compare whole section texts and an
// extra line inside one would stop the match.
void LayerMenu::of_create_new_screen_data_encode_level(std::string& text) {
  const std::string zeros = grid("0", "");
  for (const char* key : kZeroGridKeys) PF::replaceall(text, section(key, zeros), "");
  const std::string letters = grid("z", "");
  for (const char* key : {"factory_symbol", "stone_0_color"}) PF::replaceall(text, section(key, letters), "");
  // Needs its own call because both the value and the separator differ from the other grids. A
  // zero in this grid is real data and must survive.
  PF::replaceall(text, section("color2", grid("-1", ",")), "");
  const std::string commas = grid("0", ",");
  for (const char* key : {"timer", "tool"}) PF::replaceall(text, section(key, commas), "");
  for (const std::string& key : odds_keys()) PF::replaceall(text, section(key, "0"), "");
  for (const std::string& key : goal_keys()) PF::replaceall(text, section(key, "0"), "");

  PF::format_string(text);

  // The odds and goal sections have to be gone by now: one left inside a wrapper would keep its
  // body from being a lone line feed.
  for (const char* key : kEmptySectionKeys) PF::replaceall(text, section(key, "\n"), "");

  for (const char* key : kFillerKeys) of_create_new_screen_data_encode_level_addline(text, key);
}

// ---- exports ---------------------------------------------------------------

std::string LayerMenu::of_export_level_text(const std::string& fileName, const std::string& main,
                                            const std::string& hide) {
  // The source name is kept in the text because the export is saved under a new, numbered name.
  std::string out = "[ori_file_name]" + fileName + "[ori_file_name]\n\n\n" + main + "\n\n\n";
  // A hidden part shorter than 11 bytes counts as none, and the text then stays without the two
  // outer sections. With 11 bytes or more, main and hidden parts each get their own section, so a
  // reader can tell them apart.
  if (hide.size() >= 11) {
    out = "[main_level_data]\n\n\n" + out + "\n\n\n[main_level_data]\n\n\n" + "[hide_level_data]\n\n\n" + hide +
          "\n\n\n[hide_level_data]\n\n\n";
  }
  PF::format_string(out);
  // Encodes both parts in one pass. The filler search stops at the first tag, so a key found in
  // both parts gets its filler in the main one.
  of_create_new_screen_data_encode_level(out);
  PF::format_string(out);
  return out;
}

void LayerMenu::of_export_levels() {
  const std::vector<LevelEntry> levels = tool_levels();
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::string& name = levels[i].fileName;
    const std::string out = of_export_level_text(name, read_asset(name), read_asset(name + ".hide"));
    // The number is the position in the level list plus one, not a number taken from the source
    // name: index 0 is saved as 0001.
    write_tool_file("level/guanqia_001_" + four_digits(static_cast<int64_t>(i) + 1) + ".level", out);
  }
}

void LayerMenu::of_export_temp_levels() {
  static const char* const kSources[] = {
      "temp/level_001_0126", "temp/level_001_0147", "temp/level_001_0175", "temp/level_001_0290",
      "temp/level_001_0310", "temp/level_001_0347", "temp/level_001_0430", "temp/level_001_0493",
      "temp/level_001_0518", "temp/level_001_0552", "temp/level_001_0713", "temp/level_001_0915",
      "temp/level_001_0978", "temp/level_001_0984", "temp/level_001_1088", "temp/level_001_1205",
      "temp/level_001_1306", "temp/level_001_1320", "temp/level_001_1347", "temp/level_001_1582",
      "temp/level_001_1775", "temp/level_001_1821", "temp/level_001_1980", "temp/level_001_2360",
      "temp/level_001_2967"};
  g->of_load_level_list(kModel);
  for (const std::string source : kSources) {
    const std::string out = of_export_level_text(source, read_asset(source), read_asset(source + ".hide"));
    // The last four characters of the source are its number, so "temp/level_001_0126" is saved as
    // "temp/guanqia_001_0126.level". A new source name must end in four digits as well.
    write_tool_file("temp/guanqia_001_" + source.substr(source.size() - 4) + ".level", out);
  }
}

// ---- renumbering -----------------------------------------------------------

std::vector<int> LayerMenu::of_new_order(int count) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
  if (count <= kFixedLevels) return order;
  for (int start = kFixedLevels; start < count;) {
    // Blocks hold 20 levels below index 1000 and 50 from there on. Starting at 120, the steps of
    // 20 land exactly on 1000. With 130 levels there is one short block, 120 to 129. A level never
    // leaves its block, so it moves by less than the block size.
    const int end = std::min(count, start + (start < 1000 ? 20 : 50));
    std::vector<int> members;
    for (int i = start; i < end; ++i) members.push_back(i);
    for (int position = start; position < end; ++position) {
      // Draws without putting back: the picked index is erased, so each one is used once. The list
      // holds as many members as there are positions left, hence the divisor is never 0. No seed
      // is set here, so the outcome follows the current state of std::rand.
      const size_t pick = static_cast<size_t>(std::rand()) % members.size();
      order[static_cast<size_t>(position)] = members[pick];
      members.erase(members.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    start = end;
  }
  return order;
}

void LayerMenu::of_export_new_order() {
  const std::vector<LevelEntry> levels = tool_levels();
  const std::vector<int> order = of_new_order(static_cast<int>(levels.size()));
  std::string table = "new\told\n";
  for (size_t i = 0; i < levels.size(); ++i) {
    const int64_t renumbered = static_cast<int64_t>(order[i]) + 1;
    // The content is unchanged and only the name moves. If order[125] is 131, the file of level
    // 126 is written as 0132 and the table row reads "0132", tab, "0126".
    write_tool_file("level_new_order/guanqia_001_" + four_digits(renumbered) + ".level",
                    read_asset(levels[i].fileName));
    table += four_digits(renumbered) + "\t" + four_digits(static_cast<int64_t>(i) + 1) + "\n";
  }
  PF::write_string(kNewOrderKey, table);
}

void LayerMenu::of_copy_levels() {
  for (const LevelEntry& level : tool_levels()) write_tool_file(level.fileName, read_asset(level.fileName));
}

// ---- screens ---------------------------------------------------------------

namespace {

// A repeat count of 0 makes this run once after the delay. The index is part of the key, so the
// timer for the next level differs from the one that may be firing right now.
void schedule_capture(int32_t index, float delay) {
  Director::getInstance()->getScheduler()->schedule([index](float) { LayerMenu::of_capture_screen(index); }, nullptr,
                                                    0.0f, 0, delay,
                                                    "layer_menu_capture_screen_" + PF::tostring(index));
}

}  // namespace

void LayerMenu::of_capture_screen(int32_t index) {
  // The list is loaded once per walk: loading it again would reset the level
  // number under the scene of the level just started.
  if (index == 0 || g->level_list == nullptr || g->model != kModel) g->of_load_level_list(kModel);
  // This is how the walk ends: the index after the last level returns without scheduling anything.
  if (index < 0 || static_cast<size_t>(index) >= g->level_list->entries.size()) return;
  const int32_t next = index + 1;
  // The level is started before its scene is made, and a failed start makes no scene. In that case
  // the next index is still scheduled, so one bad level does not stop the walk.
  Scene* scene = g->of_start(index) == 1 ? LayerGame::createScene() : nullptr;
  auto* layer = scene != nullptr ? dynamic_cast<LayerGame*>(scene->getChildByName("layer_game_current")) : nullptr;
  if (layer == nullptr) {
    log("LayerMenu: screen walk skips a level that does not start");
    schedule_capture(next, kCaptureDelay);
    return;
  }
  // One level at a time: the picture is named after the manager's level, so
  // the next level starts only once this scene's capture has popped it.
  Director::getInstance()->pushScene(scene);
  layer->of_capture_level_begin();
  // The wait below compares this pointer after the scene has been popped, so an extra reference
  // keeps the object alive until the callback releases it.
  scene->retain();
  Director::getInstance()->getScheduler()->schedule(
      [scene, next](float) {
        // A scene just pushed is not running yet either. Checking the director's next scene keeps
        // that moment from being taken for the end of the capture.
        if (scene->isRunning() || Director::getInstance()->getNextScene() == scene) return;
        // Unscheduling drops this callback: keep what it holds first.
        Scene* done = scene;
        const int32_t following = next;
        Director::getInstance()->getScheduler()->unschedule("layer_menu_capture_screen_wait", nullptr);
        done->release();
        schedule_capture(following, kCaptureDelay);
      },
      nullptr, 0.0f, "layer_menu_capture_screen_wait");
}

void LayerMenu::of_show_home_map_test() {
  Node* map = SceneFile::createNode(kTestMap);
  if (map == nullptr) return;
  map->setPosition(0.0f, 0.0f);
  addChild(map, 900);
  auto* scroll = dynamic_cast<ui::ScrollView*>(PUI::of_find_by_name(map, "scrollview_main"));
  if (scroll == nullptr) return;
  scroll->setContentSize(g->visible_size);
  Node* inner = scroll->getInnerContainer();
  // Lays 81 tiles as a 9 by 9 square, row by row from the top left, with centres 1000 apart. Tile
  // 1 sits at (500, 8500), tile 11 at (1500, 7500) and tile 81 at (8500, 500).
  for (int n = 1; n <= 81; ++n) {
    const int column = (n - 1) % 9;
    const int row = (n - 1) / 9;
    PUI::of_create_sprite_by_position(inner, 500.0f + 1000.0f * static_cast<float>(column),
                                      8500.0f - 1000.0f * static_cast<float>(row), kTestMapTile, 1);
  }
}

SkeletonData* LayerMenu::of_load_spine_buffer_json(const std::string& skeleton, const std::string& atlas) {
  return SkeletonData::createFromFile(skeleton, atlas);
}

// Makes the same call as the json loader, so nothing in this function depends on the file format.
SkeletonData* LayerMenu::of_load_spine_buffer_skel(const std::string& skeleton, const std::string& atlas) {
  return SkeletonData::createFromFile(skeleton, atlas);
}

void LayerMenu::on_account() { DialogAccountReset::make(this, 999, nullptr); }
