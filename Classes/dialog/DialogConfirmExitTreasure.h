// Asks whether to give up a level during a treasure run, showing the streak
// that would be lost. Answers 25 (yes) or 26 (no); the listener closes it.
#pragma once

#include <cstdint>

#include "base/DialogBase.h"

class DialogConfirmExitTreasure : public DialogBase {
 public:
  // Null, and nothing added, when init fails.
  static DialogConfirmExitTreasure* make(engine::Node* parent, int32_t z, DialogListener* listener);

  void of_init_ui() override;
  void on_yes();
  void on_no();

  // Percent of the progress bar for a streak count.
  static int32_t of_get_percent(int32_t streak);

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    on_no();
  }
};
