#include "dialog/DialogBuyMagic.h"

DialogBuyMagic* DialogBuyMagic::make(engine::Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogBuyMagic>(parent, z, listener);
}
void DialogBuyMagic::of_show_buymagic_dialog(engine::Node*, DialogListener*, float) {}
void DialogBuyMagic::of_init_ui() {}
void DialogBuyMagic::on_close() {}
void DialogBuyMagic::on_buy() {}
