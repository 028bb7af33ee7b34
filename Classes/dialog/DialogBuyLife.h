// Refills the lives for coins and shows the life timer. It reports to nobody:
// it closes itself after a purchase or on its close buttons.
#pragma once

#include <cstdint>

#include "base/DialogBase.h"

class DialogBuyLife : public DialogBase {
 public:
  static constexpr int64_t kPrice = 900;

  // The usual dialog steps with no listener: created, initialised and added
  // to `parent` at `z` (openers use 999). Null, with nothing added, on failure.
  static DialogBuyLife* make(engine::Node* parent, int32_t z = 999);

  void of_init_ui() override;
  void on_close();
  void on_buy();
  // Redraws the counts and texts; re-arms itself every 0.2 s.
  void of_timing();

 private:
  friend class DialogBase;
  DialogBuyLife() = default;
  void of_show();
  bool closed_ = false;
};
