// The snowman event's window, progress and rewards, and its record.
#include "manager/SnowmanTask.h"


#include "base/PF.h"
#include "base/PFJava.h"
#include "base/Saturated.h"

namespace {

// Some tags also occur in the competition's record; they do not clash because each record has its
// own file.
const char* const kRecordFile = "_qqq_rrr_wwww_zzz_1203";
const char* const kName = "_xxxx_mmm_pppp_kkk_1164";
const char* const kStartTime = "_xxxx_mmm_pppp_kkk_1142";
const char* const kEndTime = "_xxxx_mmm_pppp_kkk_1166";
const char* const kNextOpenTime = "_xxxx_mmm_pppp_kkk_1134";
const char* const kStartLevel = "_xxxx_mmm_pppp_kkk_1167";
const char* const kProgress = "_xxxx_mmm_pppp_kkk_1168";

constexpr int64_t kDay = 86400;

}  // namespace

// The wait is tested first, so the host is asked only once it is over; an answer outside 1 to 7,
// such as 0, keeps the event closed.
bool SnowmanTask::is_can_open() {
  if (PF::now_seconds() < nextOpenTime) return false;
  int64_t weekday = PFJava::of_call_static_long("of_get_weekday", 0);
  return weekday >= 1 && weekday <= 7;
}

// Replaces the stored window and its progress without asking is_can_open; the caller has to do
// that.
int SnowmanTask::of_open_new_task(int64_t level) {
  int64_t now = PF::now_seconds();
  name = "snowman";
  startTime = now;
  endTime = now + kDay;
  nextOpenTime = now + 3 * kDay;
  startLevel = level;
  progress = 0;
  of_save();
  return 1;
}

std::string SnowmanTask::of_pass_level() {
  int64_t now = PF::now_seconds();
  if (now < startTime || now > endTime) return "";
  int64_t old = progress;
  // Counts on past 12, but only an exact match with a threshold pays. Opened at hour 0 and
  // finished at hour 10, the event may open again at hour 34 instead of 72.
  progress = Saturated::add(old, 1);
  // A finished snowman lets the next window open a day from now.
  if (old >= 11 && nextOpenTime > now + kDay) nextOpenTime = now + kDay;
  of_save();
  for (size_t i = 0; i < thresholds.size() && i < awards.size(); ++i)
    if (thresholds[i] == progress) return awards[i];
  return "";
}

// Turns false at the twelfth step although the window runs on; 12 has to match the last threshold.
bool SnowmanTask::is_active() {
  int64_t now = PF::now_seconds();
  return startTime <= now && now <= endTime && progress < 12;
}

std::string SnowmanTask::of_get_time_left() {
  int64_t now = PF::now_seconds();
  if (now < startTime || now > endTime) return "";
  return PF::time_text(endTime - now);
}

void SnowmanTask::of_save() {
  std::string text;
  text += PF::create_key(kName, name) + "\n";
  text += PF::create_key(kStartTime, startTime) + "\n";
  text += PF::create_key(kEndTime, endTime) + "\n";
  text += PF::create_key(kNextOpenTime, nextOpenTime) + "\n";
  text += PF::create_key(kStartLevel, startLevel) + "\n";
  text += PF::create_key(kProgress, progress) + "\n";
  PF::write_string(kRecordFile, text);
}

void SnowmanTask::of_load() {
  std::string text = PF::read_string(kRecordFile);
  // A missing or very short record leaves the defaults in place.
  if (text.size() < 10) return;
  name = PF::key_format(text, kName);
  startTime = PF::key_int64(text, kStartTime);
  endTime = PF::key_int64(text, kEndTime);
  nextOpenTime = PF::key_int64(text, kNextOpenTime);
  startLevel = PF::key_int64(text, kStartLevel);
  progress = PF::key_int64(text, kProgress);
}
