#include "dialog/DialogAwardShow.h"

DialogAwardShow* DialogAwardShow::make(engine::Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogAwardShow>(parent, z, listener);
}
void DialogAwardShow::of_init_ui() {}
void DialogAwardShow::on_close() {}
void DialogAwardShow::of_open_box() {}
void DialogAwardShow::of_finish() {}
