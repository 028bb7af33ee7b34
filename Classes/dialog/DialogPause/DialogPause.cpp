// The pause menu; until it is built no dialog opens.
#include "dialog/DialogPause/DialogPause.h"

DialogPause* DialogPause::make(engine::Node*, int32_t, DialogListener*) { return nullptr; }

void DialogPause::of_init_ui() {}
void DialogPause::doDialogAction(DialogBase*, DialogAction) {}
