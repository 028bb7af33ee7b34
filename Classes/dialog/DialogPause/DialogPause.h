// The pause menu of the play screen. Until the dialog is built nothing opens
// and the level goes on paused until the player's next action resumes it.
#pragma once

#include <cstdint>

#include "base/DialogBase.h"

class DialogPause : public DialogBase, DialogListener {
 public:
  // The dialog opened on the parent, or null when none opened.
  static DialogPause* make(engine::Node* parent, int32_t z, DialogListener* listener);

  void of_init_ui() override;
  void doDialogAction(DialogBase* from, DialogAction action) override;
};
