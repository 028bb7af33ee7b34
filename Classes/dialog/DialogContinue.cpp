// The continue offer; until it is built no dialog opens.
#include "dialog/DialogContinue.h"

DialogContinue* DialogContinue::make(engine::Node*, int32_t, DialogListener*) { return nullptr; }

void DialogContinue::of_init_ui() {}
void DialogContinue::doDialogAction(DialogBase*, DialogAction) {}
