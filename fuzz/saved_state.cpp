// Fuzz target of the saved-state readers: any bytes, found as one owner's
// saved file in the writable folder, load without a crash or undefined
// behaviour, and what was loaded survives the owner's usual queries, a save
// and a second load. The first byte picks the owner; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzFolder.h"

#include "board/LevelList.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "manager/AchieveTask.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/DailyTask.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/SnowmanTask.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"

namespace {

namespace fs = std::filesystem;

std::string g_writable;

void writeSaved(const std::string& name, const uint8_t* data, size_t size) {
  fuzzfolder::write(g_writable + name, data, size);
}

// Every input starts from an empty writable folder.
void clearWritable() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(g_writable, ec)) fs::remove_all(entry.path(), ec);
}

void playerData(const uint8_t* data, size_t size) {
  PlayerData player;
  // The same bytes as the record, the daily sign-in file and the purchase
  // counters.
  writeSaved(player.record_key, data, size);
  writeSaved("signed_days_count", data, size);
  for (const BuyPoint& point : player.buy_points) writeSaved(point.product_id, data, size);
  player.of_load();
  player.of_get_sign_day();
  player.do_sign_day();
  player.of_get_pay_level();
  player.of_save_buy_log(player.buy_points.front().product_id);
  player.of_update_life();
  player.is_life_unlimited();
  player.of_get_life_second_string("en");
  player.is_spin_free();
  player.of_get_spin_time_string();
  player.is_discount_on();
  player.of_get_discount_time_string();
  player.of_get_magic("hammer");
  player.is_magic_selected();
  player.of_save();
  PlayerData again;
  again.of_load();
}

void trackManager(const uint8_t* data, size_t size) {
  writeSaved("_qqq_rrr_wwww_zzz_1201", data, size);
  TrackManager track;
  track.of_load();
  track.of_get_pub_string("level_start");
  track.of_save();
  TrackManager again;
  again.of_load();
}

void snowmanTask(const uint8_t* data, size_t size) {
  writeSaved("_qqq_rrr_wwww_zzz_1203", data, size);
  SnowmanTask task;
  task.of_load();
  task.is_active();
  task.of_get_time_left();
  task.is_can_open();
  task.of_pass_level();
  task.of_save();
  SnowmanTask again;
  again.of_load();
}

void treasureTask(const uint8_t* data, size_t size) {
  TreasureTask task;
  writeSaved(task.fileKey, data, size);
  task.of_load();
  task.is_active();
  task.of_get_stage();
  task.of_get_time_left();
  task.of_need_start(20);
  task.of_pass_level(20);
  task.of_save();
  TreasureTask again;
  again.of_load();
}

void rankTask(const uint8_t* data, size_t size) {
  writeSaved("_qqq_rrr_wwww_zzz_1213", data, size);
  RankTask task;
  task.of_load();
  task.of_get_my_rank();
  task.is_running();
  task.is_finished();
  task.of_update_players(false, 30);
  task.of_add_score(12, 30);
  task.of_get_award();
  RankTask again;
  again.of_load();
}

void levelList(const uint8_t* data, size_t size) {
  // No manager runs here, so the progress file is the one of the empty model.
  writeSaved("_qqq_rrr_wwww_zzz_1204", data, size);
  const std::string config = "[level_count]40[level_count]\r\n[boss]12\n24[boss]\r\n";
  LevelList list;
  list.of_init(config);
  list.of_load();
  list.of_get_last_unlocked();
  list.of_get_last_passed();
  list.of_get_next_level();
  list.of_unlock(list.of_get_last_unlocked() + 1);
  list.of_save();
  LevelList again;
  again.of_init(config);
  again.of_load();
}

void achieveTask(const uint8_t* data, size_t size) {
  // The same bytes as both lists' claimed flags and the first-win counter.
  writeSaved("achieve_star.saved", data, size);
  writeSaved("achieve_succ_box.saved", data, size);
  writeSaved(AchieveTask::kFirstWinKey, data, size);
  AchieveTask task;
  task.of_load_all(AchieveTask::of_load_key(AchieveTask::kFirstWinKey));
  task.of_get_current("star");
  task.of_get_current("succ_box");
  task.of_save();
  AchieveTask::of_add_key(AchieveTask::kFirstWinKey);
  task.of_load_all(30);
}

void dailyTask(const uint8_t* data, size_t size) {
  writeSaved(DailyTask::of_get_file_name(DailyTask::of_get_day_number()), data, size);
  DailyTask task;
  task.of_load();
  task.of_save();
  DailyTask again;
  again.of_load();
}

void photoTask(const uint8_t* data, size_t size) {
  writeSaved(PhotoTask::kProgressName, data, size);
  PhotoTask task;
  task.of_load();
  task.of_get_unlocked_photos();
  task.of_get_current_photo();
  for (const auto& [id, photo] : task.photos) {
    task.of_get_photo_free_piece_count(id);
    task.of_get_photo_ok_piece_count(id);
    task.of_get_photo_info(id);
  }
  int32_t id = 0, piece = 0;
  task.of_get_award_piece_old(id, piece);
  task.of_save();
  PhotoTask again;
  again.of_load();
}

using Owner = void (*)(const uint8_t*, size_t);
const Owner kOwners[] = {playerData, trackManager, snowmanTask, treasureTask, rankTask,
                         levelList,  achieveTask,  dailyTask,   photoTask};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::logcapture::setEcho(false);
  // A fixed clock: the owners compare saved times with now().
  engine::Director::resetForTest(1767225600.0);
  g_writable = fuzzfolder::scratch("saved");
  auto* files = engine::FileUtils::getInstance();
  files->setWritablePath(g_writable);
  files->setSearchPaths({fuzzfolder::repo("assets")});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  clearWritable();
  std::srand(1);
  kOwners[data[0] % (sizeof kOwners / sizeof kOwners[0])](data + 1, size - 1);
  engine::logcapture::clear();
  return 0;
}
