// Construction of the board from one level's text: size and colours, the
// empty matrices, the layer sections in their fixed order, the help part and
// the match engine; and the board's destruction.
#include "board/LevelMap.h"

#include <algorithm>

#include "base/PF.h"
#include "board/LevelLoader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

// Levels are phone-sized; a larger board would only cost memory and time.
constexpr int32_t kMaxBoardSide = 64;

// Caps only the upper end: 200 is logged and becomes 64, while 0 or a negative value passes
// unchanged. The constructor therefore raises small sizes before calling it.
int32_t clamp_side(int32_t value, const char* what) {
  if (value <= kMaxBoardSide) return value;
  engine::log("level: %s %d cut to %d", what, value, kMaxBoardSide);
  return kMaxBoardSide;
}

// Plain substring search, so an empty text is found in every list; both callers test for empty
// separately.
bool occurs_in(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

}  // namespace

// The order matters: the sizes are settled first, then the matrices are allocated from them, then
// the sections are loaded into those matrices through the pointer the loader holds.
LevelMap::LevelMap(const std::string& level_text) {
  rows = LevelLoader::of_to_int(PF::key(level_text, "row_count"));
  columns = LevelLoader::of_to_int(PF::key(level_text, "column_count"));
  colors = LevelLoader::of_to_int(PF::key(level_text, "color_count"));
  chargeNeed = LevelLoader::of_to_int(PF::key(level_text, "charge_screen_tool_need"));
  bearPictureType = PF::key_format(level_text, "jelly_bear_png_type");
  if (bearPictureType.empty() || !occurs_in("bear,apple,", bearPictureType)) bearPictureType = "bear";

  // Text that is not a number reads as 0, so a bad row count ends as 4 rows and a bad column count
  // as 3 columns.
  if (rows <= 3) rows = 4;
  if (columns < 3) columns = 3;
  rows = clamp_side(rows, "row_count");
  columns = clamp_side(columns, "column_count");
  // A count of 0 becomes 3 and a count of 9 becomes 6.
  colors = std::clamp(colors, 3, 6);
  if (chargeNeed < 1) chargeNeed = 100;
  topRow = rows - 1;

  // Every square gets its own Cell in both matrices, map square or not, so later code can
  // dereference without a null test. The board owns them and the destructor deletes them.
  cells.assign(rows, std::vector<Cell*>(columns, nullptr));
  coveredCells.assign(rows, std::vector<Cell*>(columns, nullptr));
  pendingHits.assign(rows, std::vector<CellEffect>(columns));
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      cells[r][c] = new Cell();
      coveredCells[r][c] = new Cell();
    }
  }
  mapTopHalf.assign(columns, 0);
  helpRegion = PF::create_matrix<int32_t>(rows, columns, 1);
  specialToCreate = PF::create_matrix<int32_t>(rows, columns, 0);
  regionSize = PF::create_matrix<int32_t>(rows, columns, 0);
  combineTarget = PF::create_matrix<CellPos>(rows, columns, CellPos::none());
  sameSameRecord = new ToolNeeding(NEED_NONE);
  // Each queue needs its full rows by columns shape here, because of_load hands it to the loader
  // at its end.
  for (auto& queue : spawnQueues) queue = PF::create_matrix<std::vector<SpawnCode>>(rows, columns, {});

  of_load(PF::key(level_text, "screen"));
  of_load_help(PF::key(level_text, "help"));

  // Built after both loads, so the board it is given already holds the level's content.
  matchEngine = new MatchEngine(rows, columns, this);

  for (const auto& row : cells) {
    for (const Cell* cell : row) {
      // A square with spawn_kind below 1 is skipped even if its spawn_kind2 is 1.
      if (cell->map != 1 || !cell->spawner || cell->spawn_kind < 1) continue;
      // The second kind counts only when spawning does not go by moves: kinds 2 and 1 make a fruit
      // spawner with spawn_by_moves off, but not with it on.
      bool fruit = cell->spawn_by_moves ? cell->spawn_kind == 1 : (cell->spawn_kind == 1 || cell->spawn_kind2 == 1);
      hasFruitSpawner = hasFruitSpawner || fruit;
    }
  }
}

// Both cell matrices have the same shape, so one pair of indexes frees both. The engine is deleted
// after the cells, so its destructor must not use them.
LevelMap::~LevelMap() {
  for (size_t r = 0; r < cells.size(); ++r) {
    for (size_t c = 0; c < cells[r].size(); ++c) {
      delete cells[r][c];
      delete coveredCells[r][c];
    }
  }
  delete sameSameRecord;
  delete matchEngine;
}

void LevelMap::of_load(const std::string& screen_text) {
  LevelLoader loader(rows, columns, this);
  auto section = [&](const char* key) { return PF::key_format(screen_text, key); };

  // The square layout first, then the content over it.
  loader.load_s_map(section("map"));
  loader.load_s_map_top_half(section("map_top_half"));
  loader.load_s_jelly(section("jelly"));
  loader.load_s_new(section("new"));
  loader.load_s_from(section("from"));
  loader.load_s_exit(section("exit"));
  loader.load_s_bar(section("bar"));
  loader.load_s_road(section("road"));
  loader.load_d_symbol(section("symbol"));
  loader.load_d_tool(section("tool"));
  loader.load_d_bomb_timer(section("timer"));
  loader.load_d_color2(section("color2"));
  loader.load_d_lock(section("lock"));
  loader.load_d_oil(section("oil"));
  loader.load_d_coin(section("coin"));
  loader.load_d_wind(section("wind"));
  loader.load_d_moveoil(section("moveoil"));
  loader.load_d_havechocolate(section("havechocolate"));
  loader.load_d_havetool(section("havetool"));
  loader.load_d_haveobstacle(section("haveobstacle"));
  loader.load_d_collect(section("collect_type"));
  // Anything but the exact text "true" is passed on as "false".
  loader.load_d_jelly_bear(section("jelly_bear"), section("jelly_bear_auto_move") == "true" ? "true" : "false");
  loader.load_d_factory_symbol(section("factory_symbol"));
  loader.load_d_charge_need_color(section("charge_need_color"), section("charge_tool"));
  loader.load_d_stone_0_color(section("stone_0_color"));
  loader.load_d_firefly(section("firefly"));
  loader.load_d_mushroom(section("mushroom"));
  loader.load_d_hardstone(section("hardstone"));
  loader.load_d_move_static_stone(section("move_static_stone"));
  loader.load_d_hard_move_stone(section("hard_move_stone"));
  loader.load_d_footcloth(section("footcloth"));
  loader.load_s_lotus(section("lotus"));
  loader.load_d_bigstone(section("bigstone"));
  of_format_all();
  // The covering keeps what it hides as normalised content.
  loader.load_s_covering(section("covering"));
  // Key and queue are paired by index, so kSpawnQueueKeys and spawnQueues must keep the same
  // order.
  for (int32_t i = 0; i < SPAWN_QUEUE_COUNT; ++i) loader.of_load_data_new(section(kSpawnQueueKeys[i]), spawnQueues[i]);
}

void LevelMap::of_load_help(const std::string& help_text) {
  helpPicture = PF::key_format(help_text, "help_png_begin");
  std::string screen = PF::key_format(help_text, "help_screen");
  std::string points = PF::key_format(help_text, "help_points");
  helpingBooster = PF::key_format(help_text, "helping_magic_gaming");

  // An unknown booster drops the picture too, which keeps helpOn from being set below. An empty
  // booster takes the other branch, so its points are still read.
  if (!helpingBooster.empty() && !occurs_in("hammer,bomb", helpingBooster)) {
    helpingBooster.clear();
    helpPicture.clear();
  } else {
    for (const std::string& line : PF::spilt(PF::key_format(help_text, "helping_magic_gaming_points"), "\n")) {
      auto f = PF::spilt(line, ",");
      if (f.size() < 2) continue;
      // Compared as 64-bit before narrowing: 4294967297 is rejected here, whereas cast to 32 bits
      // first it would pass as 1.
      int64_t r = LevelLoader::of_to_long(f[0]), c = LevelLoader::of_to_long(f[1]);
      if (r >= 0 && r < rows && c >= 0 && c < columns)
        helpingBoosterPoints.push_back(CellPos(static_cast<int32_t>(r), static_cast<int32_t>(c)));
    }
  }

  LevelLoader loader(rows, columns, this);
  loader.load_help_screen(screen);
  loader.load_help_points(points);

  // Without the picture file the booster is dropped as well, though points already stored stay.
  if (!engine::FileUtils::getInstance()->isFileExist("pic/help/" + helpPicture)) {
    helpPicture.clear();
    helpingBooster.clear();
  }
  if (helpPicture.size() > 4) helpOn = true;
}

// Only cells is normalised, not coveredCells.
void LevelMap::of_format_all() {
  for (auto& row : cells)
    for (Cell* cell : row) cell->of_format();
}
