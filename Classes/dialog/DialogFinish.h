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

  LayerGame* game = nullptr;
  bool passed = false;
};
