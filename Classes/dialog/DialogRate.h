// The rate prompt: asks the player to rate the game. Either answer hands
// over to the host's rating page and remembers that the player answered;
// the close button only closes. With a listener it reports 17 and the
// listener closes it; without one (its openers at z 999) it closes itself.
#pragma once

#include <cstdint>

#include "base/DialogBase.h"

class DialogRate : public DialogBase {
 public:
  // Null, and nothing added, when init fails.
  static DialogRate* make(engine::Node* parent, int32_t z, DialogListener* listener);
  ~DialogRate() override = default;

  void of_init_ui() override;
  // Both answer buttons: the host's rating page, then the rated flag.
  void on_rate();
  void on_close();

  // "true" once the player answered; the finish dialog reads it too.
  static constexpr const char* kRatedKey = "_qqq_rrr_wwww_zzz_1100";
  static bool is_rated();

 private:
  friend class DialogBase;
  DialogRate() = default;
  bool closed_ = false;
};
