// The level-end controller; until it is built it shows nothing.
#include "dialog/DialogFinish.h"

DialogFinish::DialogFinish(LayerGame* owner) : game(owner) {}
DialogFinish::~DialogFinish() = default;

void DialogFinish::doDialogAction(DialogBase*, DialogAction) {}
void DialogFinish::of_hide_current_page() {}
