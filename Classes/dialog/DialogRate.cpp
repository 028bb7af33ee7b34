// Rate prompt, in its least form: two answers to the host's rating page and
// a close button.
#include "dialog/DialogRate.h"

#include "base/PF.h"
#include "base/PFJava.h"
#include "base/PUI.h"
#include "manager/CandyManager.h"

namespace {
// Sends both answers down one path, which calls the host, stores the rated flag and then goes
// through the same close as the close button. A single closed flag guards that path, so a second
// tap has no effect.
const char* const kFile = "csb/tamber_ui_2021/dialog_rate.csb";
const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";
}  // namespace

DialogRate* DialogRate::make(engine::Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogRate>(parent, z, listener);
}

bool DialogRate::is_rated() { return PF::read_string(kRatedKey) == "true"; }

void DialogRate::of_init_ui() {
  of_open_scene(kFile, 60, 100);
  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  PUI::of_bind_click(this, "button_rate_good", [this] { on_rate(); });
  PUI::of_bind_click(this, "button_rate_bad", [this] { on_rate(); });
}

void DialogRate::on_rate() {
  if (closed_) return;
  PFJava::of_call_static_void("of_rate");
  PF::write_string(kRatedKey, "true");
  // on_close sets closed_ itself; setting it earlier in this method would make on_close return
  // without closing.
  on_close();
}

void DialogRate::on_close() {
  if (closed_) return;
  closed_ = true;
  g->play_sound(kClick);
  if (listener != nullptr) listener->doDialogAction(this, DialogAction::rate_closed);
  else of_close();
}
