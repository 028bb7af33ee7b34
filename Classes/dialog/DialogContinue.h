// The continue offer after a lost level. Until the dialog is built nothing
// opens and the offer counts as not made.
#pragma once

#include <cstdint>

#include "base/DialogBase.h"

class DialogContinue : public DialogBase, public DialogListener {
 public:
  // The dialog opened on the parent, or null when none opened.
  static DialogContinue* make(engine::Node* parent, int32_t z, DialogListener* listener);

  void of_init_ui() override;
  void doDialogAction(DialogBase* from, DialogAction action) override;
};
