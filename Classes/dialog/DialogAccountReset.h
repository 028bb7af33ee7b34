// The account page: shows the server account the host holds, binds the game
// to another account id, and recovers level progress the server knows of.
// Only the home page's account tool opens it (no listener, z 999).
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"

class DialogAccountReset : public DialogBase {
 public:
  // Null, and nothing added, when init fails.
  static DialogAccountReset* make(engine::Node* parent, int32_t z, DialogListener* listener);
  ~DialogAccountReset() override = default;

  void of_init_ui() override;
  void on_close();
  void on_bindnew();
  void on_recovery();
  // Shows the current account and the server's level, again every 3 s.
  void of_timing();

  // The typed id as it would be sent: blanks removed; "" when it is too
  // short, too long or holds a control character.
  static std::string of_clean_account_id(const std::string& typed);

  static constexpr size_t kMaxAccountId = 64;

 private:
  friend class DialogBase;
  DialogAccountReset() = default;
};
