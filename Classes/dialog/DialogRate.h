// The rate prompt. Until it is built nothing opens.
#pragma once

#include <cstdint>

#include "base/DialogBase.h"

class DialogRate : public DialogBase {
 public:
  // The dialog opened on the parent, or null when none opened.
  static DialogRate* make(engine::Node* parent, int32_t z, DialogListener* listener);

  void of_init_ui() override;
};
