// Dialog base: opening bookkeeping, the close animation, and the open-dialog
// count kept true on every way a dialog leaves the screen.
#include "base/DialogBase.h"

#include <vector>

#include "base/PUI.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

bool visible_in_tree(const Node* node) {
  for (; node != nullptr; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

}  // namespace

DialogBase::~DialogBase() {
  // No virtual hooks here: the derived part is gone already.
  if (counted_) of_count_down();
}

bool DialogBase::init() {
  if (!Layer::init()) return false;
  listener = nullptr;
  closeNode = nullptr;
  closeCsb = "";
  closeStartFrame = 45;
  closeEnd = -1;

  if (g->open_dialogs < 0) g->open_dialogs = 0;
  g->open_dialogs += 1;
  counted_ = true;

  // Modal: a touch that none of the dialog's own buttons (drawn above the
  // layer, so asked first) takes goes no further down.
  auto* shield = EventListenerTouchOneByOne::create();
  shield->setSwallowTouches(true);
  shield->onTouchBegan = [this](Touch*, Event*) { return counted_ && is_modal() && visible_in_tree(this); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(shield, this);

  of_init_ui();

  if (TinyScreen(g->visible_size)) {
    if (Node* back = PUI::of_find_by_name(this, "sprite_dialog_back")) back->removeFromParentAndCleanup(true);
  }
  g->play_sound("ttllxx_sfx/sound_dialog_out.mp3");
  return true;
}

Node* DialogBase::of_open_scene(const std::string& file, int32_t openEnd, int32_t closeStart) {
  Node* root = PUI::of_create_dialog(this, file, 0, g->ui_scale, openEnd);
  const bool first = !opened_scene_;
  opened_scene_ = true;
  if (root == nullptr) {
    if (first && counted_) {
      // A dialog without its page would hold the player with nothing to
      // press: it goes its way out once it stands on a scene.
      log("dialog: cannot open %s; leaving it", file.c_str());
      PUI::of_run_after(this, 0.0f, [this] {
        if (is_open()) of_way_out();
      });
    }
    return nullptr;
  }
  g->of_set_ui_by_country(root);
  if (closeStart >= 0) {
    closeNode = root;
    closeCsb = file;
    closeStartFrame = closeStart;
    closeEnd = -1;
  }
  return root;
}

void DialogBase::of_close_children(Node* node) {
  std::vector<Node*> children = node->getChildren();
  for (Node* child : children) child->retain();
  for (Node* child : children) {
    if (auto* dialog = dynamic_cast<DialogBase*>(child)) {
      // A dialog closes its own children in its close.
      if (dialog->is_open() && dialog->getParent() == node) dialog->of_close_by_opener();
    } else if (child->getParent() == node) {
      of_close_children(child);
    }
    child->release();
  }
}

void DialogBase::of_close() {
  if (closed_) return;
  closed_ = true;
  // Callers often go on using the dialog after closing it (a sound, a flag):
  // keep it alive until the end of the frame even when it is removed at once.
  retain();
  autorelease();
  // The dialogs opened on this one go first, each through its own close, so
  // none is left counted on a dialog that is going away.
  of_close_children(this);
  if (counted_) of_count_down();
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
}

void DialogBase::cleanup() {
  if (counted_) {
    closed_ = true;
    of_left_open();
    if (counted_) of_count_down();
  }
  Layer::cleanup();
}

void DialogBase::of_count_down() {
  counted_ = false;
  if (g != nullptr && g->open_dialogs > 0) g->open_dialogs -= 1;
}

Node* DialogBase::of_find_open_below(Node* root, bool (*match)(Node*)) {
  if (root == nullptr) return nullptr;
  for (Node* child : root->getChildren()) {
    auto* dialog = dynamic_cast<DialogBase*>(child);
    if (dialog != nullptr && dialog->is_open() && match(child)) return child;
    if (Node* found = of_find_open_below(child, match)) return found;
  }
  return nullptr;
}

int32_t DialogBase::of_count_open(Node* root) {
  if (root == nullptr) return 0;
  int32_t n = 0;
  for (Node* child : root->getChildren()) {
    auto* dialog = dynamic_cast<DialogBase*>(child);
    if (dialog != nullptr && dialog->is_open()) n += 1;
    n += of_count_open(child);
  }
  return n;
}
