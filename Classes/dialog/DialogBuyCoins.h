// The in-app purchase dialog: the coin shop (coin packs and bundles) or one
// of the three one-product offer pages, chosen by the message string.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"

class DialogBuyCoins : public DialogBase {
 public:
  // The shop mode ("discount_1".."discount_3" for an offer page, anything
  // else for the coin shop) must be in the manager's message string.
  static DialogBuyCoins* make(engine::Node* parent, int32_t z, DialogListener* listener);
  // May open an offer page on `parent` at z 999; `force` 1 ignores the limit
  // of offers per run.
  static void of_show_sale_dialog(engine::Node* parent, DialogListener* listener, float force);

  void of_init_ui() override;
  // Starts a purchase of the named product (nothing for an unknown name or
  // while one is pending).
  void on_buy(const std::string& product);
  // Polls the purchase state every 0.1 s until the host answered.
  void on_buy_end();
  // 2 to the listener, which closes the dialog; without one it closes itself.
  void on_close();
  // Waits, without a shop, for the answer to a purchase of `product`, then
  // shows its award on the running screen (the player data grants it).
  static void of_watch_purchase(const std::string& product);

  std::string mode;     // "buy_coins" or "discount_1".."discount_3"
  std::string product;  // the product of the pending (or last) purchase
  bool buying = false;  // a purchase is waiting for the host

 private:
  friend class DialogBase;
  DialogBuyCoins() = default;
  void of_close_by_opener() override;
  void of_way_out() override { on_close(); }
  void of_left_open() override { of_hand_off(); }
  // A pending purchase goes on without the shop.
  void of_hand_off();
  // Shows a bought product's award on `host`; false when it is not that
  // product's answer.
  static bool of_show_award(engine::Node* host, const std::string& product);
  // The price, bundle and offer buttons, not the close button.
  void of_set_buy_buttons_enabled(bool enabled);
  bool closed_ = false;
};
