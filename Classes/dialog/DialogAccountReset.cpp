// Account page: the host's account id and the server level on display, the
// bind of a typed id and the recovery of the server's level progress.
#include "dialog/DialogAccountReset.h"

#include <algorithm>

#include "base/PF.h"
#include "base/PFJava.h"
#include "base/PUI.h"
#include "board/LevelList.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {
const char* const kFile = "csb/tamber_ui_2021/dialog_account_reset.csb";
const char* const kProgressEffect = "csb/tamber_ui_2021/effect_buy_progressing.csb";
const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";
constexpr float kTimingDelay = 3.0f;
constexpr float kProgressTime = 15.0f;
constexpr int32_t kLastServerLevel = 99999;
}  // namespace

DialogAccountReset* DialogAccountReset::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogAccountReset>(parent, z, listener);
}

void DialogAccountReset::of_init_ui() {
  of_open_scene(kFile, 60, 100);
  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  PUI::of_bind_click(this, "button_bind_new", [this] { on_bindnew(); });
  PUI::of_bind_click(this, "button_recovery", [this] { on_recovery(); });
  g->of_load_level_list("001");
  of_timing();
}

void DialogAccountReset::of_timing() {
  const std::string id = PFJava::of_call_static_string("of_server_get_userid", "");
  const int32_t level = g->of_server_get_level_progress();
  if (auto* field = dynamic_cast<ui::TextField*>(PUI::of_find_by_name(this, "textfiled_current_account")))
    field->setString(id);
  PUI::of_find_by_name_textbmfont_set_text(this, "label_server_level", PF::tostring(level));
  PUI::of_run_after(this, kTimingDelay, [this] { of_timing(); });
}

std::string DialogAccountReset::of_clean_account_id(const std::string& typed) {
  std::string id = typed;
  PF::format_string(id);
  if (id.size() <= 3 || id.size() > kMaxAccountId) return "";
  // A line break left inside or any other control character is no account id.
  const bool control = std::any_of(id.begin(), id.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
  return control ? "" : id;
}

void DialogAccountReset::on_bindnew() {
  auto* field = dynamic_cast<ui::TextField*>(PUI::of_find_by_name(this, "textfield_new_account"));
  if (field == nullptr) return;
  std::string typed = field->getString();
  PF::format_string(typed);
  // Short input does nothing; a long or unprintable one is refused.
  if (typed.size() <= 3) return;
  const std::string id = of_clean_account_id(typed);
  if (id.empty()) {
    // The id is the player's: never in the log, not even a refused one.
    log("DialogAccountReset: typed account id refused (too long or control characters)");
    return;
  }
  PFJava::of_server_bind_new_userid(id);
  const Size visible = g->visible_size;
  Node* effect = PUI::of_create_movie_by_csb_repeatforever(this, kProgressEffect, visible.width / 2,
                                                           visible.height / 2, 1999, visible.width / 480.0f);
  if (effect != nullptr) PUI::of_run_after(effect, kProgressTime, [effect] { effect->removeFromParent(); });
}

void DialogAccountReset::on_recovery() {
  LevelList* list = g->level_list;
  if (list == nullptr) return;
  int64_t n = g->of_server_get_level_progress();
  const int64_t unlocked = list->of_get_last_unlocked();
  if (n >= 1 && n <= kLastServerLevel && unlocked + 1 < n) {
    // A server level beyond this game's levels unlocks what there is.
    n = std::min<int64_t>(n, static_cast<int64_t>(list->entries.size()));
    for (int64_t i = 0; i < n; ++i) {
      LevelEntry& entry = list->entries[static_cast<size_t>(i)];
      entry.unlocked = true;
      if (i < n - 1 && entry.stars < 1) {
        entry.stars = 3;
        entry.bestScore = 100;
      }
    }
  }
  list->of_save();
}

void DialogAccountReset::on_close() {
  g->play_sound(kClick);
  of_close();
}
