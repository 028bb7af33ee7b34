// Sells one pack of one booster for coins; opens the coin shop when the
// player has too few.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"

class DialogBuyMagic : public DialogBase {
 public:
  // The booster's name must be in the manager's message string; it is read
  // and left there.
  static DialogBuyMagic* make(engine::Node* parent, int32_t z, DialogListener* listener);
  // A random before-level booster offer, when `chance` beats the draw.
  static void of_show_buymagic_dialog(engine::Node* parent, DialogListener* listener, float chance);

  void of_init_ui() override;
  // 11 to the listener, which closes the shop.
  void on_close();
  // One pack; on success 18 (no sender) to the listener, the shop stays open.
  void on_buy();

  std::string magic_name;
  int64_t magic_price = 0;
  int64_t magic_pack = 0;

 private:
  friend class DialogBase;
  DialogBuyMagic() = default;

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    on_close();
  }
};
