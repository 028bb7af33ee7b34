// The treasure streak's window, streak and stage, and its record.
#include "manager/TreasureTask.h"

#include <climits>

#include "base/PF.h"
#include "manager/SavedFile.h"
#include "base/PFJava.h"

namespace {

const char* const kStartTime = "_xxxx_mmm_pppp_kkk_1142";
const char* const kEndTime = "_xxxx_mmm_pppp_kkk_1166";
const char* const kLastPassedLevel = "_xxxx_mmm_pppp_kkk_1172";
const char* const kStreak = "_xxxx_mmm_pppp_kkk_1145";
const char* const kLastStartedLevel = "_xxxx_mmm_pppp_kkk_1153";

constexpr int64_t kDay = 86400;

int32_t stageOf(int32_t streak) {
  if (streak <= 0) return 0;
  if (streak <= 2) return 1;
  if (streak <= 5) return 2;
  if (streak <= 9) return 3;
  if (streak <= 14) return 4;
  return 5;
}

}  // namespace

bool TreasureTask::of_need_start(int32_t level) {
  if (level <= 19) return false;
  if (is_active()) return false;
  // At least one whole day between two windows.
  if (endTime >= PF::now_seconds() - (kDay - 1)) return false;
  int64_t weekday = PFJava::of_call_static_long("of_get_weekday", 0);
  return weekday >= 1 && weekday <= 7;
}

void TreasureTask::of_start() {
  int64_t now = PF::now_seconds();
  lastPassedLevel = -1;
  streak = 0;
  startTime = now;
  endTime = now + kDay;
  of_save();
}

bool TreasureTask::of_pass_level(int32_t level) {
  if (!is_active()) return false;
  int32_t oldStage = stageOf(streak);
  if (lastPassedLevel == -1 || level == static_cast<int64_t>(lastPassedLevel) + 1) {
    if (streak < INT32_MAX) ++streak;
  } else {
    // Any other level, an older one replayed included, breaks the streak.
    streak = 0;
  }
  lastPassedLevel = level;
  of_save();
  if (!is_active()) return false;
  return stageOf(streak) > oldStage;
}

void TreasureTask::of_fail() {
  lastPassedLevel = -1;
  streak = 0;
  of_save();
}

void TreasureTask::of_last_start_set(int32_t level) {
  lastStartedLevel = level;
  of_save();
}

bool TreasureTask::is_active() {
  int64_t now = PF::now_seconds();
  return startTime <= now && now <= endTime;
}

int32_t TreasureTask::of_get_stage() { return is_active() ? stageOf(streak) : 0; }

std::string TreasureTask::of_get_time_left() {
  // One reading of the clock for the window and the count.
  int64_t now = PF::now_seconds();
  if (now < startTime || now > endTime) return "00:00";
  return PF::time_text(endTime - now);
}

void TreasureTask::of_save() {
  std::string text;
  text += PF::create_key(kStartTime, startTime);
  text += PF::create_key(kEndTime, endTime);
  text += PF::create_key(kLastPassedLevel, lastPassedLevel);
  text += PF::create_key(kStreak, streak);
  text += PF::create_key(kLastStartedLevel, lastStartedLevel);
  PF::write_string(fileKey, text);
}

void TreasureTask::of_load() {
  std::string text = PF::read_string(fileKey);
  // A damaged record is kept aside; the run starts as on a first day.
  if (SavedFile::damaged(fileKey, text, {kStartTime, kEndTime, kLastPassedLevel, kStreak, kLastStartedLevel})) return;
  if (text.size() < 10) return;
  startTime = PF::key_int64(text, kStartTime);
  endTime = PF::key_int64(text, kEndTime);
  lastPassedLevel = PF::key_int32(text, kLastPassedLevel);
  streak = PF::key_int32(text, kStreak);
  lastStartedLevel = PF::key_int32(text, kLastStartedLevel);
  // The game ended during a level: the streak is lost.
  if (lastStartedLevel != lastPassedLevel) streak = 0;
}
