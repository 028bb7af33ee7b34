// Announces a new snowman event at a level start; its continue button opens
// the event and reports 22 to the play scene.
#pragma once

#include "base/DialogBase.h"

class DialogSnowmanStart : public DialogBase {
 public:
  // Created directly by the play scene, which sets listener and parent.
  ENGINE_CREATE_FUNC(DialogSnowmanStart)

  void of_init_ui() override;
  void on_continue();

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    on_continue();
  }
};
