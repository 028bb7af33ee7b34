// What a screen implements to hear the player's choice in a dialog it opened.
#pragma once

#include "base/DialogAction.h"

class DialogBase;

class DialogListener {
 public:
  virtual ~DialogListener() = default;
  // `from` is the dialog when it wants the listener to close it, null when it
  // has closed itself or stays open.
  virtual void doDialogAction(DialogBase* from, DialogAction action) = 0;
};
