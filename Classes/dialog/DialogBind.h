// Scene-file chores the shop and reward dialogs share.
#pragma once

#include <string>

#include "base/PUI.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/VideoState.h"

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

// The rewarded-video state one poll acts on: a request left unanswered for
// more than 30 s counts as watched.
inline int32_t video_state() {
  if (g->player == nullptr) return VideoState::none;
  return VideoState::settle(g->player->video_state, g->player->video_time, engine::now());
}

// A page opened on `parent` at `z` with the UI scale, its opening frames to
// `openEnd` and its language nodes set; null when the file cannot be loaded.
inline engine::Node* open_page(engine::Node* parent, const std::string& file, int32_t z, int32_t openEnd) {
  engine::Node* root = PUI::of_create_dialog(parent, file, z, g->ui_scale, openEnd);
  if (root != nullptr) g->of_set_ui_by_country(root);
  return root;
}

}  // namespace dialogbind
