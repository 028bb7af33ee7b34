// The base of every dialog: a layer built from one scene file whose timeline
// holds both the opening and the closing animation, counted while open.
#pragma once

#include <cstdint>
#include <new>
#include <string>

#include "base/DialogListener.h"
#include "engine/Engine.h"

class DialogBase : public engine::Layer {
 public:
  // A dialog destroyed while still counted (never added anywhere, or dropped
  // with a parent that was not cleaned up) counts itself down here.
  ~DialogBase() override;

  bool init() override;
  // Each dialog builds its user interface here. Listener and parent are still
  // null while it runs: the factory sets them after init.
  virtual void of_init_ui() = 0;

  // Opens the dialog's scene file on it (z 0, the UI scale, opening frames to
  // openEnd) with its language nodes set; with a closeStart of 0 or more the
  // same file's frames from there to the end close it. The scene's root, or
  // null when the file cannot be loaded: the dialog then logs it and takes its
  // way out (`of_way_out`) as soon as it is on a scene.
  engine::Node* of_open_scene(const std::string& file, int32_t openEnd, int32_t closeStart);

  // Closes the dialogs opened on this one first, then plays the closing frames
  // with the buttons disabled and removes the dialog; the open-dialog count
  // drops at once. A second close does nothing.
  void of_close();

  // Leaving the scene without a close (removed with its parent, a replaced
  // scene, a teardown) counts the dialog down as well, once.
  void cleanup() override;

  // Open: initialised, not yet closed and not yet gone from the scene.
  bool is_open() const { return counted_; }
  // The open dialogs anywhere below `root` (not `root` itself).
  static int32_t of_count_open(engine::Node* root);
  // The first open dialog of class T below `root`, or null.
  template <class T>
  static T* of_find_open(engine::Node* root);

  // The factory every dialog's `make` follows: null, and nothing added, when
  // init fails.
  template <class T>
  static T* of_make(engine::Node* parent, int32_t z, DialogListener* listener);

  engine::Node* parent = nullptr;
  DialogListener* listener = nullptr;
  engine::Node* closeNode = nullptr;
  std::string closeCsb;
  int32_t closeStartFrame = 45;
  int64_t closeEnd = -1;

 protected:
  // How the dialog is closed when the dialog it was opened on closes: by
  // default the plain close, which keeps whatever it granted at its opening.
  virtual void of_close_by_opener() { of_close(); }
  // What pressing its way out does; taken when its scene file is missing.
  virtual void of_way_out() { of_close(); }
  // Called once when the dialog leaves the scene while still open, before it
  // is counted down.
  virtual void of_left_open() {}
  // Whether the dialog keeps every touch from what lies under it.
  virtual bool is_modal() const { return true; }

 private:
  void of_count_down();
  void of_close_children(engine::Node* node);
  static engine::Node* of_find_open_below(engine::Node* root, bool (*match)(engine::Node*));
  bool counted_ = false;
  bool closed_ = false;
  bool opened_scene_ = false;
};

template <class T>
T* DialogBase::of_find_open(engine::Node* root) {
  return static_cast<T*>(of_find_open_below(root, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
}

template <class T>
T* DialogBase::of_make(engine::Node* parent, int32_t z, DialogListener* listener) {
  T* dialog = new (std::nothrow) T();
  if (dialog == nullptr) return nullptr;
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  dialog->listener = listener;
  dialog->parent = parent;
  if (parent != nullptr) parent->addChild(dialog, z);
  return dialog;
}
