// Dialog base: opening bookkeeping and the close animation.
#include "base/DialogBase.h"

#include "base/PUI.h"
#include "manager/CandyManager.h"

using namespace engine;

bool DialogBase::init() {
  if (!Layer::init()) return false;
  listener = nullptr;
  closeNode = nullptr;
  closeCsb = "";
  closeStartFrame = 45;
  closeEnd = -1;

  // A double close may have left the count below zero.
  if (g->open_dialogs < 0) g->open_dialogs = 0;
  g->open_dialogs += 1;

  of_init_ui();

  if (TinyScreen(g->visible_size)) {
    if (Node* back = PUI::of_find_by_name(this, "sprite_dialog_back")) back->removeFromParentAndCleanup(true);
  }
  g->play_sound("ttllxx_sfx/sound_dialog_out.mp3");
  return true;
}

Node* DialogBase::of_open_scene(const std::string& file, int32_t openEnd, int32_t closeStart) {
  Node* root = PUI::of_create_dialog(this, file, 0, g->ui_scale, openEnd);
  g->of_set_ui_by_country(root);
  if (closeStart >= 0) {
    closeNode = root;
    closeCsb = file;
    closeStartFrame = closeStart;
    closeEnd = -1;
  }
  return root;
}

void DialogBase::of_close() {
  // Callers often go on using the dialog after closing it (a sound, a flag):
  // keep it alive until the end of the frame even when it is removed at once.
  retain();
  autorelease();
  bool animate = closeNode != nullptr && !TinyScreen(g->visible_size);
  Timeline* timeline = nullptr;
  if (animate) {
    PUI::of_set_buttons_disabled(this);
    timeline = SceneFile::createTimeline(closeCsb);
  }
  if (timeline != nullptr && closeEnd == -1) {
    closeNode->runAction(timeline);
    timeline->gotoFrameAndPlay(closeStartFrame, false);
    timeline->setLastFrameCallFunc([this] { removeFromParentAndCleanup(true); });
  } else {
    // No close animation (none set, a tiny screen, or its file is gone).
    removeFromParentAndCleanup(true);
  }
  g->open_dialogs -= 1;
}
