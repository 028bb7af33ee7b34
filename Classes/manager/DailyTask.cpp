// The per-day statistics record and its setting file.
#include "manager/DailyTask.h"

#include <cstdlib>

#include "base/PF.h"
#include "manager/SavedFile.h"
#include "base/PFJava.h"
#include "engine/Director.h"
#include "manager/TinyScreen.h"

namespace {

// Keeps one day's goal slots and counters in a tagged setting file whose name holds the day
// number. of_load takes the members from the current day's file or, when it holds no usable
// record, picks a goal and saves at once. of_save writes the same tags back, so a field must use
// one tag in both. The day is asked from the host on each call and is not stored in the object.
const char* const kGoal1 = "_xxxx_mmm_pppp_kkk_1157";
const char* const kGoal2 = "_xxxx_mmm_pppp_kkk_1158";
const char* const kGoal3 = "_xxxx_mmm_pppp_kkk_1159";
const char* const kGoal4 = "_xxxx_mmm_pppp_kkk_1125";
const char* const kFinished = "_xxxx_mmm_pppp_kkk_1161";
const char* const kWon = "_xxxx_mmm_pppp_kkk_1160";
const char* const kBoosters = "_xxxx_mmm_pppp_kkk_1162";
const char* const kThreeStars = "_xxxx_mmm_pppp_kkk_1152";
const char* const kDone = "_xxxx_mmm_pppp_kkk_1163";

}  // namespace

int64_t DailyTask::of_get_day_number() {
  if (TinyScreen(engine::Director::getInstance()->getVisibleSize())) return 20000101;
  return PFJava::of_call_static_long("of_get_today_number", 0);
}

// Day 20000101 gives "_qqq_rrr_wwww_zzz_121220000101": the day follows the prefix directly.
std::string DailyTask::of_get_file_name(int64_t day) { return "_qqq_rrr_wwww_zzz_1212" + PF::tostring(day); }

void DailyTask::of_load() {
  const std::string file = of_get_file_name(of_get_day_number());
  std::string text = PF::read_string(file);
  // A damaged record goes aside before the new day's record is saved.
  if (!SavedFile::damaged(file, text, {kGoal1, kGoal2, kGoal3, kGoal4, kFinished, kWon, kBoosters, kThreeStars, kDone}) &&
      text.size() > 9) {
    goal1 = PF::key_int64(text, kGoal1);
    goal2 = PF::key_int64(text, kGoal2);
    goal3 = PF::key_int64(text, kGoal3);
    goal4 = PF::key_int64(text, kGoal4);
    levelsFinished = PF::key_int64(text, kFinished);
    levelsWon = PF::key_int64(text, kWon);
    boostersUsed = PF::key_int64(text, kBoosters);
    threeStarWins = PF::key_int64(text, kThreeStars);
    if (PF::key_format(text, kDone) == "true") done = true;
    return;
  }
  // A new day: one goal slot at random. The counts go on from memory.
  goal1 = goal2 = goal3 = goal4 = 0;
  // The remainder is 0 to 3, and the slots are not in numeric order: 2 fills goal4 and 3 fills
  // goal3.
  switch (std::rand() % 4) {
    case 0: goal1 = 10; break;
    case 1: goal2 = 7; break;
    case 2: goal4 = 5; break;
    default: goal3 = 1; break;
  }
  // Saving here fixes the choice, since the next load on the same day finds the record and does
  // not draw again.
  of_save();
}

void DailyTask::of_save() {
  // The day is asked again, so a save after midnight starts the new day's file.
  std::string text;
  // The lambda appends to the text above through its reference, one tagged field per line.
  auto field = [&text](const char* tag, const std::string& value) {
    text += PF::create_key(tag, value);
    text += "\n";
  };
  field(kGoal1, PF::tostring(goal1));
  field(kGoal2, PF::tostring(goal2));
  field(kGoal3, PF::tostring(goal3));
  field(kGoal4, PF::tostring(goal4));
  field(kFinished, PF::tostring(levelsFinished));
  field(kWon, PF::tostring(levelsWon));
  field(kBoosters, PF::tostring(boostersUsed));
  field(kThreeStars, PF::tostring(threeStarWins));
  field(kDone, done ? "true" : "false");
  PF::write_string(of_get_file_name(of_get_day_number()), text);
}
