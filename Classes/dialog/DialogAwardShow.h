// Shows what the player has just received, up to ten items, optionally in a
// gift box that must be touched first. Unless the request says the items were
// granted already, opening the dialog grants them: showing is granting.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"

class DialogAwardShow : public DialogBase {
 public:
  // The award request ("NEED_BOX_TOUCH:", then "ONLY_SHOW:", then the award
  // string) must be in the manager's message string; it is taken and cleared.
  static DialogAwardShow* make(engine::Node* parent, int32_t z, DialogListener* listener);

  void of_init_ui() override;
  // First press on a closed box opens it; the next one finishes; later presses
  // do nothing.
  void on_close();
  void of_open_box();
  // 19 to the listener, which closes the dialog; without one it closes itself.
  void of_finish();

  std::string request;     // the request without its prefixes
  bool box_open = true;    // no box was asked for, or it was opened
  bool finishing = false;  // the close was accepted

 private:
  friend class DialogBase;
  DialogAwardShow() = default;

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    of_finish();
  }
};
