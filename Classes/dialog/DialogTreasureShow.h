// The treasure-run ladder: five boxes, fifteen steps and the time left of the
// run. Opened without a listener by the level-start dialog and the
// information bar; it closes itself.
#pragma once

#include "base/DialogBase.h"

class DialogTreasureShow : public DialogBase {
 public:
  // No factory: openers create it, set themselves as parent and add it at
  // z 999 (the bar and the level-start dialog).
  ENGINE_CREATE_FUNC(DialogTreasureShow)

  void of_init_ui() override;
  // Both the close and the continue button.
  void on_close();
  // The time left, every second for as long as the ladder is open.
  void of_timing();
};
