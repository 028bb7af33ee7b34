#include "dialog/DialogBuyCoins.h"

DialogBuyCoins* DialogBuyCoins::make(engine::Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogBuyCoins>(parent, z, listener);
}
void DialogBuyCoins::of_show_sale_dialog(engine::Node*, DialogListener*, float) {}
void DialogBuyCoins::of_init_ui() {}
void DialogBuyCoins::on_buy(const std::string&) {}
void DialogBuyCoins::on_buy_end() {}
void DialogBuyCoins::on_close() {}
void DialogBuyCoins::of_set_buy_buttons_enabled(bool) {}
