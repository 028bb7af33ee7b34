#include "dialog/DialogBuyLife.h"

DialogBuyLife* DialogBuyLife::make(engine::Node* parent, int32_t z) {
  return DialogBase::of_make<DialogBuyLife>(parent, z, nullptr);
}
void DialogBuyLife::of_init_ui() {}
void DialogBuyLife::on_close() {}
void DialogBuyLife::on_buy() {}
void DialogBuyLife::of_timing() {}
