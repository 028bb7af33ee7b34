// Photo collection (the screen's body follows; opening it shows nothing yet).
#include "dialog/DialogPhotoCollect.h"

DialogPhotoCollect* DialogPhotoCollect::make(engine::Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogPhotoCollect>(parent, z, listener);
}

DialogPhotoCollect::~DialogPhotoCollect() = default;

void DialogPhotoCollect::of_init_ui() {}

void DialogPhotoCollect::doDialogAction(DialogBase* from, DialogAction) {
  if (from != nullptr) from->of_close();
}
