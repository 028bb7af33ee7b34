#include "dialog/DialogTiger.h"

DialogTiger* DialogTiger::make(engine::Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogTiger>(parent, z, listener);
}
void DialogTiger::of_init_ui() {}
void DialogTiger::on_close() {}
void DialogTiger::on_spin() {}
void DialogTiger::on_spin_video() {}
void DialogTiger::on_video_end() {}
void DialogTiger::of_spin_start() {}
void DialogTiger::of_spin_end(int32_t) {}
void DialogTiger::of_refresh() {}
