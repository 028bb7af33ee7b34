// What the player sees between the end of a level and leaving the play
// screen. Until it is built the object shows nothing.
#pragma once

#include "base/DialogListener.h"

class LayerGame;

class DialogFinish : public DialogListener {
 public:
  explicit DialogFinish(LayerGame* game);
  ~DialogFinish();

  void doDialogAction(DialogBase* from, DialogAction action) override;
  // Hides the page on show when the play scene leaves.
  void of_hide_current_page();

  LayerGame* game = nullptr;
  bool passed = false;
};
