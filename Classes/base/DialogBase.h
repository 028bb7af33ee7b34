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
  ~DialogBase() override = default;

  bool init() override;
  // Each dialog builds its user interface here. Listener and parent are still
  // null while it runs: the factory sets them after init.
  virtual void of_init_ui() = 0;

  // Opens the dialog's scene file on it (z 0, the UI scale, opening frames to
  // openEnd) with its language nodes set; with a closeStart of 0 or more the
  // same file's frames from there to the end close it. The scene's root, or
  // null when the file cannot be loaded.
  engine::Node* of_open_scene(const std::string& file, int32_t openEnd, int32_t closeStart);

  // Plays the closing frames with the buttons disabled, then removes the
  // dialog; the open-dialog count drops at once.
  void of_close();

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
};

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
