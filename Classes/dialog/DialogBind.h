// Scene-file chores the shop and reward dialogs share.
#pragma once

#include <string>

#include "base/PUI.h"
#include "engine/Engine.h"

namespace dialogbind {

// "sp_sunlight_back", when present, turns 360 degrees every 10 s for ever.
inline void turn_sunlight(engine::Node* root) {
  if (engine::Node* sun = PUI::of_find_by_name(root, "sp_sunlight_back"))
    sun->runAction(engine::RepeatForever::create(engine::RotateBy::create(10.0f, 360.0f)));
}

// The bitmap-font label of that name, or null.
inline engine::ui::TextBMFont* label(engine::Node* root, const std::string& name) {
  return dynamic_cast<engine::ui::TextBMFont*>(PUI::of_find_by_name(root, name));
}

}  // namespace dialogbind
