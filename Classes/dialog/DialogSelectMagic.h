// The level-start dialog: the level's goals, up to three pre-level
// boosters, the video start gift, the treasure run and the snowman panel.
// Reports 0 (play) or 1 (cancel); the listener closes it.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"
#include "base/DialogListener.h"

class PanelSnowman;

class DialogSelectMagic : public DialogBase, public DialogListener {
 public:
  // Null, and nothing added, when init fails. Openers: the level map (z 999)
  // and the play scene (z 900), each as listener.
  static DialogSelectMagic* make(engine::Node* parent, int32_t z, DialogListener* listener);
  // Deletes a snowman panel it still owns (a scene replaced with it open).
  ~DialogSelectMagic() override;

  void of_init_ui() override;
  // Child results (booster shop, coin bar): the sender closes, the boosters redraw.
  void doDialogAction(DialogBase* from, DialogAction action) override;

  void on_close();
  void on_play();
  void on_play_video();
  void on_test_tap();
  void on_magic(const std::string& name);
  void of_show_treasure();
  void on_treasure_start();
  void of_refresh_magic();
  void of_show_targets();
  void of_play_auto_selected_hand(const std::string& name);
  void of_show_treasure_start();
  void of_wait_video_gift();
  void on_buy_role();

  int32_t test_taps = 0;
  PanelSnowman* snowman_panel = nullptr;
  // The listener has had its answer (0 or 1): a video poll still running, or
  // a second poll, must not start the level again.
  bool answered = false;
  bool video_waiting = false;

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    if (listener != nullptr) on_close();
    else of_close();
  }
};
