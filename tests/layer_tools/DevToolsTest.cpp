// The home page's level-data tools (built with CANDY_DEV_TOOLS): the census
// and its feature list, the encoder against the level reader, the exports,
// the block renumbering, the copy, the screen walk, the test map, the
// skeleton loaders and the account tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "ToolsWorld.h"
#include "board/Cell.h"
#include "board/TargetItem.h"
#include "dialog/DialogAccountReset.h"
#include "engine/Image.h"
#include "game/LayerGame.h"

namespace toolstest {
namespace {

// Tests the level tools by giving them small sets of level files and checking what they write,
// show or return. Rewritten levels are judged by playing: startBoth() starts the original and the
// rewritten text with the same random seed, and snapshot() turns each started game into text to
// compare. Both work on the shared game state in g, so a snapshot must be taken before the next
// level starts. Files the game reads go in through writeAsset(), and results are read from the
// writable folder. The screen walk is timed against the frame length below.
constexpr double kFrame = 1.0 / 60.0;

std::string sampleLevel(int n) {
  // The number is padded to four digits, so 1 gives guanqia_001_0001.level, 41 characters in all;
  // 64 leaves room for any int.
  char name[64];
  std::snprintf(name, sizeof name, "screen/guanqia_001/guanqia_001_%04d.level", n);
  return engine::FileUtils::getInstance()->getStringFromFile(candytest::sampleAssets() + "/" + name);
}

// The same path as in sampleLevel() without the sample folder in front. It serves as the asset to
// write, the name the census prints and the source name the exports record.
std::string levelName(int n) {
  char name[64];
  std::snprintf(name, sizeof name, "screen/guanqia_001/guanqia_001_%04d.level", n);
  return name;
}

// Nine lines of nine values after a leading line feed. Tests change single squares by offset, so
// the layout matters: grid("0", "") has 1 + 9 * 10 = 91 characters, grid("0", ",") has 1 + 9 * 18
// = 163.
std::string grid(const std::string& value, const std::string& separator) {
  std::string line;
  for (int i = 0; i < 9; ++i) line += (i == 0 ? "" : separator) + value;
  std::string body = "\n";
  for (int i = 0; i < 9; ++i) body += line + "\n";
  return body;
}

// Sample level 1 with sections inserted at the start of its board part.
std::string withScreenSections(const std::string& sections) {
  std::string text = sampleLevel(1);
  // Finds the first, opening tag and steps past it, so the new sections stand ahead of the level's
  // own. The sample must contain the tag.
  const size_t at = text.find("[screen]") + std::string("[screen]").size();
  text.insert(at, "\n" + sections);
  return text;
}

class DevTools : public ToolsWorld {
 protected:
  // What a started level gives the game: its board, limits, goals and odds.
  static std::string snapshot() {
    std::string out = "moves " + PF::tostring(g->moves_total) + " time " + PF::tostring(g->time_total) + "\n";
    // A level without a board still gives comparable text instead of a null access.
    if (g->level_map == nullptr) return out + "no board";
    for (int r = 0; r < g->level_map->rows; ++r) {
      for (int c = 0; c < g->level_map->columns; ++c) {
        const Cell& x = *g->level_map->cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
        // The fields differ in type; the braces widen each to int64_t and would not compile if a
        // value could be lost. A field missing from this list can differ between two levels
        // without any comparison noticing.
        for (int64_t v : {int64_t{x.map}, int64_t{x.symbol}, int64_t{x.tool}, int64_t{x.stone}, int64_t{x.stone_layers},
                          int64_t{x.move_kind}, int64_t{x.move_layers}, int64_t{x.chocolate}, int64_t{x.jelly},
                          int64_t{x.lock}, int64_t{x.oil}, int64_t{x.coin}, int64_t{x.wind}, int64_t{x.timer},
                          int64_t{x.color2}, int64_t{x.footcloth}, int64_t{x.havetool}, int64_t{x.bar_up},
                          int64_t{x.road}, int64_t{x.spawner}, int64_t{x.portal_exit}, int64_t{x.covered}})
          out += PF::tostring(v) + ",";
        out += x.haveobstacle + "\n";
      }
    }
    // The list belongs to the caller. Its text is built first, since picture and goal are read
    // through the items that of_delete_target_list then frees.
    std::vector<TargetItem*> goals = g->level_target->of_get_target_list();
    for (const TargetItem* goal : goals) out += goal->picture + "=" + PF::tostring(*goal->goal) + "\n";
    LevelTarget::of_delete_target_list(goals);
    const CellGenerator& o = *g->generator;
    for (int v : {o.radio_lock_1, o.radio_oil_1, o.radio_chocolate_1, o.radio_tool_9, o.radio_bomb_timer_5,
                  o.radio_stone_1, o.radio_color2})
      out += PF::tostring(v) + ",";
    return out;
  }
  // Starts each of the two level files with the same draws; both snapshots.
  std::pair<std::string, std::string> startBoth(const std::string& first, const std::string& second) {
    // Both texts become levels 1 and 2 of one two-level model, so they go through the same loading
    // and starting path.
    modelOf(2);
    writeAsset(levelName(1), first);
    writeAsset(levelName(2), second);
    g->of_load_level_list("001");
    // Seeding again before the second start gives both boards the same draws, so a difference in
    // the snapshots comes from the level text. It also cancels any draws the encoder made earlier.
    std::srand(7);
    const bool a = g->of_start(0) == 1;
    // Taken now because the second start replaces the board, goals and odds in g.
    const std::string one = snapshot();
    std::srand(7);
    const bool b = g->of_start(1) == 1;
    // Not an ASSERT: those return without a value and cannot be used in a function that returns
    // one.
    EXPECT_TRUE(a && b);
    return {one, snapshot()};
  }
  std::filesystem::path out(const std::string& name) const { return writable() + name; }
};

// ---- feature list -----------------------------------------------------------

TEST_F(DevTools, AppendFeatureAddsANameOnlyWhenTheLineHoldsItNowhere) {
  // The search is for a plain substring, so order matters: "oil" after "oil2" is dropped, while
  // "oil2" after "oil" is added. Names go in with a comma on each side, which doubles the comma
  // between neighbours.
  struct Case {
    std::string line, name, after;
  } cases[] = {
      {"", "oil", ",oil,"},
      {",lock1,", "oil2", ",lock1,,oil2,"},
      {",oil2,", "oil", ",oil2,"},  // found inside another feature
      {",oil2,", "oil2", ",oil2,"},
      {",oil,", "oil2", ",oil,,oil2,"},
  };
  for (const Case& c : cases) {
    // The function edits its argument, and the case is const and still needed for the failure
    // message.
    std::string line = c.line;
    LayerMenu::of_append_feature(line, c.name);
    EXPECT_EQ(line, c.after) << c.line << " + " << c.name;
  }
}

TEST_F(DevTools, CensusLineListsLimitsGoalsAndEachFeatureOnceInBoardOrderThenOdds) {
  // Oil 2 and a wall on the bottom-left square, an extra-moves candy next to
  // it, a lock on the top-right square; odds of locks, oil and chocolate.
  std::string oil = grid("0", "");
  // The last line fills offsets 81 to 90 of 91, so size - 10 is its first square. The bottom line
  // of text is row 0 of the board.
  oil[oil.size() - 10] = '2';
  std::string lock = grid("0", "");
  // Offset 0 is the leading line feed, so 1 to 9 are the top line and 9 is its last square.
  lock[9] = '1';
  std::string tool = grid("0", ",");
  // With commas the last line starts at 163 - 18 = 145; two further on, at 147, is its second
  // value.
  tool[tool.size() - 16] = '9';
  const std::string level =
      withScreenSections("[oil]" + oil + "[oil]\n[lock]" + lock + "[lock]\n[tool]" + tool + "[tool]\n[bar]\n0,0,1,0\n[bar]\n") +
      "[radio][radio_lock_1]20[radio_lock_1][radio_oil_1]30[radio_oil_1][radio_chocolate_1]40[radio_chocolate_1]"
      "[radio_tool_9]10[radio_tool_9][radio]\n";
  modelOf(1);
  writeAsset(levelName(1), level);
  g->of_load_level_list("001");
  ASSERT_EQ(g->of_start(0), 1);
  // Confirms that the offsets above hit the intended squares before the census line is judged.
  ASSERT_EQ(g->level_map->cells[0][0]->oil, 2);
  ASSERT_EQ(g->level_map->cells[0][1]->tool, 9);

  std::string goals;
  // Goals are taken from the started level, so the expected line follows the sample's own goals.
  std::vector<TargetItem*> list = g->level_target->of_get_target_list();
  for (const TargetItem* goal : list) goals += "," + goal->picture + ",";
  LevelTarget::of_delete_target_list(list);
  // Squares are read from the bottom left, so oil2 and bar come first and the lock in the top
  // right corner last. The odds then add only chocolate1 and oil1: lock1 and add5move are already
  // in the line. Chocolate precedes oil although the level text has them the other way round.
  EXPECT_EQ(LayerMenu::of_census_line(levelName(1)),
            levelName(1) + ":20,0:" + goals + ":,oil2,,bar,,add5move,,lock1,,chocolate1,,oil1,\n");
}

TEST_F(DevTools, CensusWritesOneLinePerLevelThatStarts) {
  modelOf(3);
  writeAsset(levelName(1), sampleLevel(1));
  writeAsset(levelName(2), "");  // does not start
  writeAsset(levelName(3), sampleLevel(3));
  LayerMenu::create()->of_census_levels();
  const std::vector<std::string> lines = PF::spilt(readFile(LayerMenu::kCensusKey), "\n");
  ASSERT_EQ(lines.size(), 3u);  // two lines and the empty piece after the last line feed
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  EXPECT_EQ(lines[0].rfind(levelName(1) + ":20,0:", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind(levelName(3) + ":", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "");
}

// ---- encoder ----------------------------------------------------------------

TEST_F(DevTools, EncodedSampleLevelsReadBackTheSame) {
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE(n);
    std::string encoded = sampleLevel(n);
    ASSERT_FALSE(encoded.empty());
    // A seed per level makes the encoder's draws repeatable, so a failing level can be run again
    // alone.
    std::srand(static_cast<unsigned>(n));
    LayerMenu::of_create_new_screen_data_encode_level(encoded);
    const auto [original, again] = startBoth(sampleLevel(n), encoded);
    EXPECT_EQ(original, again);
  }
}

TEST_F(DevTools, EncoderDropsDefaultSectionsAndBlanksAndTheBoardStaysTheSame) {
  // Each section holds only its default: 0 for most, z for factory_symbol, -1 for color2, nothing
  // for road and bar. A wrong default in the encoder would drop real data or keep useless text.
  const std::string sections = "[oil]" + grid("0", "") + "[oil]\n[jelly]" + grid("0", "") + "[jelly]\n" +
                               "[factory_symbol]" + grid("z", "") + "[factory_symbol]\n[color2]" + grid("-1", ",") +
                               "[color2]\n[timer]" + grid("0", ",") + "[timer]\n[tool]" + grid("0", ",") +
                               "[tool]\n[road]\n[road]\n[bar]\n\n[bar]\n";
  const std::string level = withScreenSections(sections) +
                            "[target_s0]0[target_s0]\n[target_bigstone_type8]0[target_bigstone_type8]\n"
                            "[radio]\n[radio_tool_12]0[radio_tool_12] \t\r\n[radio_lock_1]5[radio_lock_1]\n[radio]\n"
                            "[radio_egg]\n\n[radio_egg]\n";
  std::string encoded = level;
  std::srand(3);
  LayerMenu::of_create_new_screen_data_encode_level(encoded);
  for (const char* gone : {"[oil]", "[jelly]", "[factory_symbol]", "[color2]", "[timer]", "[tool]", "[road]", "[bar]",
                           "[target_s0]", "[target_bigstone_type8]", "[radio_tool_12]", "[radio_egg]", " ", "\t",
                           "\r"})
    EXPECT_EQ(encoded.find(gone), std::string::npos) << gone << " in " << encoded;
  // The counterpart to the dropped entries: odds other than 0 must survive inside a section that
  // loses others.
  EXPECT_NE(encoded.find("[radio_lock_1]5[radio_lock_1]"), std::string::npos);
  // Missing sections have to read back as the defaults that were removed, which only starting both
  // texts can show.
  const auto [original, again] = startBoth(level, encoded);
  EXPECT_EQ(original, again);
}

TEST_F(DevTools, FillerLinesStandBeforeTheFirstTagOnlyWhenTheDrawsSaySo) {
  // A filler line is a line feed, TINSERT_ and six digits; a last line feed parts it from the tag.
  // regex_match needs the whole text to fit, so stray characters count as a failure.
  const std::regex one("\nTINSERT_[0-9]{6}\n\\[moves_total\\]20\\[moves_total\\]");
  const std::regex two("\nTINSERT_[0-9]{6}\nTINSERT_[0-9]{6}\n\\[moves_total\\]20\\[moves_total\\]");
  int plain = 0, single = 0, twice = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::string text = "[moves_total]20[moves_total]";
    std::srand(seed);
    LayerMenu::of_create_new_screen_data_encode_level_addline(text, "moves_total");
    if (text == "[moves_total]20[moves_total]") ++plain;
    else if (std::regex_match(text, two)) ++twice;
    else if (std::regex_match(text, one)) ++single;
    else ADD_FAILURE() << text;
    // A key whose tag is absent never gets a line.
    std::string other = "[moves_total]20[moves_total]";
    // The tag asked for is not in the text, so whatever is drawn, the text must come back
    // untouched.
    LayerMenu::of_create_new_screen_data_encode_level_addline(other, "time_total");
    EXPECT_EQ(other, "[moves_total]20[moves_total]");
  }
  // Only asks that each outcome turns up within 60 seeds; exact counts would depend on the C
  // library's rand().
  EXPECT_GT(plain, 0);
  EXPECT_GT(single, 0);
  EXPECT_GT(twice, 0);
}

// ---- exports ----------------------------------------------------------------

TEST_F(DevTools, ExportWrapsMainAndHiddenPartsAndStartsAsTheLevelDoes) {
  const std::string hide = "[hide_rule]12345678901[hide_rule]";
  std::srand(11);
  const std::string exported = LayerMenu::of_export_level_text(levelName(4), sampleLevel(4), hide);
  // With a hidden part the level is wrapped in main_level_data, and the source name comes first
  // inside the wrapper.
  EXPECT_EQ(exported.rfind("[main_level_data]\n[ori_file_name]" + levelName(4) + "[ori_file_name]\n", 0), 0u);
  EXPECT_EQ(PF::key(exported, "hide_level_data"), "\n" + hide + "\n");
  // The export, wrapper and hidden part included, must itself start as a level.
  const auto [original, again] = startBoth(sampleLevel(4), exported);
  EXPECT_EQ(original, again);

  // A short hidden part is left out.
  const std::string plain = LayerMenu::of_export_level_text(levelName(4), sampleLevel(4), "[x]1[x]");
  EXPECT_EQ(plain.find("[hide_level_data]"), std::string::npos);
  EXPECT_EQ(plain.rfind("[ori_file_name]" + levelName(4) + "[ori_file_name]\n", 0), 0u);
}

TEST_F(DevTools, ExportsGoToTheirFoldersAndNowhereWithoutThem) {
  modelOf(2);
  writeAsset(levelName(1), sampleLevel(1));
  writeAsset(levelName(2), sampleLevel(2));
  // The only temp source provided; number 0147 is left out on purpose to show what a missing one
  // produces.
  writeAsset("temp/level_001_0126", sampleLevel(5));
  LayerMenu* menu = LayerMenu::create();
  ASSERT_NE(menu, nullptr);
  // No "level", "temp" or "screen/guanqia_001" folder yet: nothing written, nothing breaks.
  menu->of_export_levels();
  menu->of_export_temp_levels();
  menu->of_copy_levels();
  EXPECT_FALSE(std::filesystem::exists(out("level")));
  EXPECT_FALSE(std::filesystem::exists(out("temp")));
  EXPECT_FALSE(std::filesystem::exists(out("screen")));

  // The same three calls now find their folders, so the folders alone decide whether anything is
  // written.
  for (const char* folder : {"level", "temp", "screen/guanqia_001"}) std::filesystem::create_directories(out(folder));
  menu->of_export_levels();
  menu->of_export_temp_levels();
  menu->of_copy_levels();
  EXPECT_EQ(PF::key(readFile("level/guanqia_001_0001.level"), "ori_file_name"), levelName(1));
  EXPECT_EQ(PF::key(readFile("level/guanqia_001_0002.level"), "ori_file_name"), levelName(2));
  // The file is renamed on export, from level_ to guanqia_ with an ending, while the tag keeps the
  // source path.
  EXPECT_EQ(PF::key(readFile("temp/guanqia_001_0126.level"), "ori_file_name"), "temp/level_001_0126");
  // A missing source still gets its file, with only its name.
  EXPECT_EQ(readFile("temp/guanqia_001_0147.level"), "[ori_file_name]temp/level_001_0147[ori_file_name]");
  // A copy is the sample text unchanged, without the source name tag that the exports add.
  EXPECT_EQ(readFile(levelName(2)), sampleLevel(2));
}

// ---- renumbering ------------------------------------------------------------

TEST_F(DevTools, RenumberingShufflesOnlyInsideTheBlocksFrom120On) {
  // Indexes count from 0, so 0 to 119 are the first 120 levels, which keep their places.
  std::vector<int> identity(120);
  for (int i = 0; i < 120; ++i) identity[static_cast<size_t>(i)] = i;
  EXPECT_EQ(LayerMenu::of_new_order(120), identity);
  identity.push_back(120);
  EXPECT_EQ(LayerMenu::of_new_order(121), identity);  // a block of one keeps its number
  EXPECT_TRUE(LayerMenu::of_new_order(0).empty());

  std::srand(5);
  const int count = 1075;
  const std::vector<int> order = LayerMenu::of_new_order(count);
  ASSERT_EQ(order.size(), static_cast<size_t>(count));
  for (int i = 0; i < 120; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
  std::vector<std::pair<int, int>> blocks;
  // 44 blocks of 20 up to 1000, then blocks of 50. With 1075 levels the last one is cut to 25.
  for (int s = 120; s < 1000; s += 20) blocks.push_back({s, s + 20});
  blocks.push_back({1000, 1050});
  blocks.push_back({1050, 1075});  // the last block stops at the end
  int moved = 0;
  for (const auto& [start, end] : blocks) {
    // The set drops duplicates. Twenty different numbers with smallest 120 and largest 139 can
    // only be 120 to 139, so size and both ends together prove that nothing left its block or was
    // lost.
    std::set<int> members(order.begin() + start, order.begin() + end);
    EXPECT_EQ(members.size(), static_cast<size_t>(end - start)) << start;
    EXPECT_EQ(*members.begin(), start);
    EXPECT_EQ(*members.rbegin(), end - 1);
    for (int i = start; i < end; ++i) moved += order[static_cast<size_t>(i)] != i;
  }
  // A shuffle may leave some numbers in place, so just one move is required in total.
  EXPECT_GT(moved, 0);
}

TEST_F(DevTools, NewOrderWritesRenumberedFilesAndTheTable) {
  modelOf(3);
  for (int n = 1; n <= 3; ++n) writeAsset(levelName(n), sampleLevel(n));
  std::filesystem::create_directories(out("level_new_order"));
  LayerMenu::create()->of_export_new_order();
  // Three levels lie below the shuffled range, so each maps to itself and the files must equal
  // their sources.
  EXPECT_EQ(readFile(LayerMenu::kNewOrderKey), "new\told\n0001\t0001\n0002\t0002\n0003\t0003\n");
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(readFile("level_new_order/guanqia_001_000" + PF::tostring(n) + ".level"), sampleLevel(n));
}

// ---- screens ----------------------------------------------------------------

TEST_F(DevTools, ScreenWalkCapturesEachLevelInTurnOverThePageItStartedFrom) {
  modelOf(3);
  auto* director = engine::Director::getInstance();
  auto picture = [this](int level) { return out("screen_shot/level_001_" + PF::tostring(level) + ".png"); };
  // Read before the call, so the first wait includes the opening of level 1.
  const double start = now();
  LayerMenu::of_capture_screen(0);
  frames(1);
  EXPECT_EQ(g->game_level, 1);
  EXPECT_NE(layerOf<LayerGame>(running()), nullptr);
  EXPECT_EQ(director->getSceneStackSize(), 2u);  // the page waits under the level
  // Each level: its picture 0.5 s after it opens, its scene popped 0.5 s
  // later, the next level 0.3 s after that.
  double opened = start;
  // Each wait steps frame by frame and gives up after 2 s, so a walk that stalls fails a check
  // instead of hanging the run.
  for (int level = 1; level <= 3; ++level) {
    while (!std::filesystem::exists(picture(level)) && now() < opened + 2.0) frames(1);
    ASSERT_TRUE(std::filesystem::exists(picture(level))) << level;
    // Two frames, about 0.033 s, allow for timers that fire on frame ends; 1e-9 absorbs rounding.
    EXPECT_NEAR(now() - opened, 0.5, 2 * kFrame + 1e-9) << level;
    // The next picture must not exist yet, or the walk is running ahead of the scene on display.
    EXPECT_FALSE(std::filesystem::exists(picture(level + 1))) << level;
    const double saved = now();
    while (running() != scene && now() < saved + 2.0) frames(1);
    EXPECT_EQ(running(), scene) << level;
    EXPECT_NEAR(now() - saved, 0.5, 2 * kFrame + 1e-9) << level;
    // No level follows the third, so there is no 0.3 s gap to wait for.
    if (level == 3) break;
    const double popped = now();
    while (g->game_level == level && now() < popped + 2.0) frames(1);
    EXPECT_EQ(g->game_level, level + 1);
    EXPECT_NEAR(now() - popped, 0.3, 2 * kFrame + 1e-9) << level;
    opened = now();
  }
  // The walk ends after the last level, back on the page.
  seconds(1.0);
  EXPECT_EQ(running(), scene);
  EXPECT_EQ(director->getSceneStackSize(), 1u);
  EXPECT_FALSE(std::filesystem::exists(picture(4)));
  engine::Image image;
  // Reading a picture back shows that it is a complete image of the visible area, not just a file
  // with the right name.
  ASSERT_TRUE(image.initWithImageFile(picture(2)));
  EXPECT_EQ(image.getWidth(), static_cast<int>(g->visible_size.width));
  EXPECT_EQ(image.getHeight(), static_cast<int>(g->visible_size.height));
}

TEST_F(DevTools, ScreenWalkFromBeyondTheLastLevelDoesNothing) {
  modelOf(3);
  g->of_load_level_list("001");
  // Valid indexes are 0 to 2: 3 is the first past the end and -1 lies before the start.
  for (int index : {3, 4, -1}) {
    LayerMenu::of_capture_screen(index);
    seconds(0.5);
    EXPECT_EQ(running(), scene);
  }
}

TEST_F(DevTools, HomeMapTestLaysOut81TilesOnTheScrollView) {
  LayerMenu* menu = LayerMenu::create();
  ASSERT_NE(menu, nullptr);
  menu->of_show_home_map_test();
  auto* scroll = dynamic_cast<engine::ui::ScrollView*>(find(menu, "scrollview_main"));
  ASSERT_NE(scroll, nullptr);
  engine::Node* map = scroll->getParent();
  EXPECT_EQ(map->getParent(), menu);
  EXPECT_EQ(map->getLocalZOrder(), 900);
  EXPECT_EQ(map->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(scroll->getContentSize(), g->visible_size);
  auto tiles = children<engine::Sprite>(scroll->getInnerContainer());
  ASSERT_EQ(tiles.size(), 81u);
  // Nine rows of nine tiles, 1000 apart and placed by their centres, run from the top row down:
  // tile 0 is top left at y 8500, tile 9 starts the second row at 7500, tile 80 is bottom right.
  EXPECT_EQ(tiles.front()->getPosition(), engine::Vec2(500, 8500));
  EXPECT_EQ(tiles[9]->getPosition(), engine::Vec2(500, 7500));
  EXPECT_EQ(tiles.back()->getPosition(), engine::Vec2(8500, 500));
  EXPECT_EQ(tiles.back()->getLocalZOrder(), 1);
}

TEST_F(DevTools, SkeletonLoadersGiveOwnedDataOrNull) {
  // Both loaders have the same signature, so one loop holds them to the same contract with the
  // same paths.
  for (auto* load : {&LayerMenu::of_load_spine_buffer_json, &LayerMenu::of_load_spine_buffer_skel}) {
    engine::SkeletonData* data = load("spine/logo.skel", "spine/logo.atlas");
    ASSERT_NE(data, nullptr);
    // The caller owns the returned data and must release it; null for missing files leaves nothing
    // to release.
    data->release();
    EXPECT_EQ(load("spine/missing.skel", "spine/missing.atlas"), nullptr);
  }
}

TEST_F(DevTools, AccountToolOpensTheAccountPageOnTheHomePage) {
  LayerMenu* menu = LayerMenu::create();
  ASSERT_NE(menu, nullptr);
  scene->addChild(menu);
  menu->on_account();
  auto pages = children<DialogAccountReset>(menu);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]->getLocalZOrder(), 999);
  // The page hangs on the menu itself and not on the scene, with the same order and null listener
  // that the account page tests use.
  EXPECT_EQ(pages[0]->parent, menu);
  EXPECT_EQ(pages[0]->listener, nullptr);
}

}  // namespace
}  // namespace toolstest
