// The rate prompt; until it is built no dialog opens.
#include "dialog/DialogRate.h"

DialogRate* DialogRate::make(engine::Node*, int32_t, DialogListener*) { return nullptr; }

void DialogRate::of_init_ui() {}
