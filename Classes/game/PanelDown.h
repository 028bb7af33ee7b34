// The bottom panel of the play screen: the three in-level booster buttons
// (choosing one only arms it; the board uses it on the next touched cell),
// the charge ring that fills with the energy the board collects, and the
// button of the rewarded-video gift box with its poll. The panel owns no
// node: everything it drives lives in the play scene's scene file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class LayerGame;
namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine

class PanelDown {
 public:
  // The charge ring's running fill, replaced by each refresh.
  static constexpr int kChargeTag = 88001;
  static constexpr float kVideoPoll = 0.1f;

  explicit PanelDown(LayerGame* owner);
  ~PanelDown();
  PanelDown(const PanelDown&) = delete;
  PanelDown& operator=(const PanelDown&) = delete;

  void of_init();
  void of_refresh();
  void on_magic(const std::string& name);
  void of_init_charge();
  void of_refresh_charge();
  void on_video_box();
  void of_wait_video_box();
  void on_pause();

  // The sprite frame of the special a full charge makes; an unknown kind
  // becomes 7 (the wheel).
  static std::string of_get_charge_tool_picture(int32_t& kind, int32_t colour);

  LayerGame* game = nullptr;
  engine::Node* root = nullptr;  // "node_panel_down"
  engine::ProgressTimer* chargeBar = nullptr;
  engine::Node* firePointer = nullptr;  // "node_fire_progress"

 private:
  // The video poll holds a weak copy, so a poll left on the node after the
  // panel is gone does nothing.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
