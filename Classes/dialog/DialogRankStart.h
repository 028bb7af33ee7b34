// Announces a new competition at a level start; its continue button starts
// the competition and reports 21 to the play scene.
#pragma once

#include "base/DialogBase.h"

class DialogRankStart : public DialogBase {
 public:
  // Created directly by the play scene, which sets listener and parent.
  ENGINE_CREATE_FUNC(DialogRankStart)

  void of_init_ui() override;
  void on_continue();

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    on_continue();
  }
};
