// The seven-day reward: which day is due, its slots, collecting and the
// doubled claim through a rewarded video.
#include "dialog/DialogSevenDay.h"

#include <vector>

#include "base/PF.h"
#include "base/PFJava.h"
#include "base/PUI.h"
#include "base/Saturated.h"
#include "dialog/DialogAwardShow.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/TinyScreen.h"
#include "manager/VideoState.h"

namespace {

const char* const kFile = "csb/tamber_ui_2021/dialog_seven_day.csb";
// Tags inside the setting file: the day number of the last collection and
// which of the seven days it was.
const char* const kLastDayTag = "_xxxx_mmm_pppp_kkk_1149";
const char* const kDayTag = "_xxxx_mmm_pppp_kkk_1130";
constexpr int64_t kDays = 7;

// Tiny preview screens never ask the host for the date.
int64_t dayNumber(const char* method) {
  if (TinyScreen(g->visible_size)) return 20000101;
  return PFJava::of_call_static_long(method, 0);
}

}  // namespace

DialogSevenDay* DialogSevenDay::make(engine::Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogSevenDay>(parent, z, listener);
}

int64_t DialogSevenDay::of_get_day_index() {
  const int64_t today = dayNumber("of_get_today_number");
  if (today <= 0) return 0;
  const std::string text = PF::read_string(kFileKey);
  if (text.size() < 10) return 1;
  const int64_t last = PF::key_int64(text, kLastDayTag);
  if (last == today) return 0;
  const int64_t day = PF::key_int64(text, kDayTag);
  // A day missed, or the seventh collected, starts the week again.
  if (last == dayNumber("of_get_yesterday_number") && day >= 1 && day < kDays) return day + 1;
  return 1;
}

std::string DialogSevenDay::of_get_award(int64_t day) {
  if (day < 1 || day > kDays) return "";
  const std::string config = engine::FileUtils::getInstance()->getStringFromFile(kConfigFile);
  return PF::key_format(config, "day" + PF::tostring(day));
}

std::string DialogSevenDay::of_double_award(const std::string& award) {
  std::string out;
  for (const std::string& item : PF::spilt(award, ";")) {
    if (item.empty()) continue;
    std::vector<std::string> fields = PF::spilt(item, ",");
    if (fields.size() != 2) continue;
    if (!out.empty()) out += ";";
    out += fields[0] + "," + PF::tostring(Saturated::add(PF::to_int64(fields[1]), PF::to_int64(fields[1])));
  }
  return out;
}

void DialogSevenDay::of_init_ui() {
  day_index = of_get_day_index();
  collected = false;
  finished = false;

  of_open_scene(kFile, 60, 100);

  for (int64_t day = 1; day <= kDays; ++day) {
    engine::Node* slot = PUI::of_find_by_name(this, "node_day" + PF::tostring(day));
    if (slot == nullptr) continue;
    PUI::of_find_by_name_set_visible(slot, "sp_day_current", day == day_index);
    PUI::of_find_by_name_set_visible(slot, "sp_day_got", day < day_index);
  }

  PUI::of_bind_click(this, "button_collect", [this] { on_collect(); });
  engine::Node* twice = PUI::of_bind_click(this, "button_double", [this] { on_double(); });
  if (twice) twice->setVisible(g->of_video_can_play(kVideoPlace));
}

void DialogSevenDay::on_collect() {
  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
  of_collect(false);
}

void DialogSevenDay::on_double() {
  if (collected || !g->of_video_can_play(kVideoPlace)) return;
  g->of_video_play(kVideoPlace);
  of_wait_video();
}

void DialogSevenDay::of_wait_video() {
  if (collected || g->player == nullptr) return;
  const int32_t state = VideoState::settle(g->player->video_state, g->player->video_time, engine::now());
  if (state == VideoState::watched) {
    of_collect(true);
  } else if (state == VideoState::requested) {
    PUI::of_run_after(this, 0.1f, [this] { of_wait_video(); });
  }
  // Not watched, or never asked: the dialog stays as it is.
}

void DialogSevenDay::of_collect(bool doubled) {
  if (collected) return;
  collected = true;
  // The day is written before anything is granted, so that a crash in
  // between can never let the same day be collected twice.
  if (day_index >= 1) {
    PF::write_string(kFileKey, PF::create_key(kLastDayTag, dayNumber("of_get_today_number")) +
                                   PF::create_key(kDayTag, day_index));
  }
  std::string award = of_get_award(day_index);
  if (doubled) award = of_double_award(award);
  if (award.empty()) {
    of_finish();
    return;
  }
  g->message = award;
  if (DialogAwardShow::make(this, 999, this) == nullptr) {
    // The award dialog grants what it shows; without it, grant here.
    g->message = "";
    if (g->player) g->player->of_award_by_string(award);
    of_finish();
  }
}

void DialogSevenDay::doDialogAction(DialogBase* from, DialogAction /*action*/) {
  if (from) from->of_close();
  if (collected) of_finish();
}

void DialogSevenDay::of_finish() {
  if (finished) return;
  finished = true;
  // Reports first, then closes itself, like the other opening dialogs.
  if (listener) listener->doDialogAction(nullptr, DialogAction::seven_day_done);
  of_close();
}
