// The pause menu of the play screen: resume, leave to the map or restart
// (each after a page reminding of the life it costs, or the treasure-run
// confirmation), and the sound and music switches. Reports 8, 9 or 10 to
// its listener, the play scene, which closes it.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"

namespace engine::ui {
class Button;
}

class DialogPause : public DialogBase, public DialogListener {
 public:
  // Null, and nothing added, when init fails. Opener: the play scene at z 10.
  static DialogPause* make(engine::Node* parent, int32_t z, DialogListener* listener);
  ~DialogPause() override = default;

  void of_init_ui() override;
  // The treasure-run confirmation's answer; a sender is closed.
  void doDialogAction(DialogBase* from, DialogAction action) override;

  void on_resume();
  // `which` is "home" or "retry": the button that asked to leave.
  void on_ask(const std::string& which);
  void on_menu();
  void on_retry();
  void on_sound();
  void on_music();
  // Shows the on or the off button of each switch.
  void of_show_switches();

  static constexpr const char* kPageName = "csbnode_dialog_pause";

  bool answered = false;  // a result has been sent
  std::string asked;
  engine::ui::Button* buttonMusic = nullptr;
  engine::ui::Button* buttonMusic2 = nullptr;
  engine::ui::Button* buttonSound = nullptr;
  engine::ui::Button* buttonSound2 = nullptr;

 private:
  friend class DialogBase;
  DialogPause() = default;
  void send(DialogAction action);

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    on_resume();
  }
};
