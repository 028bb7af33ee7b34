// The snowman event's progress panel, placed on the level-start and finish
// dialogs: a snowman that grows every second stage, a bar with a segment per
// stage, three reward boxes and the time left. A plain object owned by the
// dialog that made it; its nodes belong to that dialog's tree.
#pragma once

#include <cstdint>

namespace engine {
class Layer;
class Node;
class SkeletonAnimation;
namespace ui {
class TextBMFont;
}
}  // namespace engine

class PanelSnowman {
 public:
  explicit PanelSnowman(engine::Layer* parent);
  // Stops the panel's timer and pending growth and unbinds its boxes, which
  // all call this object.
  ~PanelSnowman();
  PanelSnowman(const PanelSnowman&) = delete;
  PanelSnowman& operator=(const PanelSnowman&) = delete;

  void of_init_ui();
  void of_timing();
  // Stage 0 to 12; with animation the step just reached grows after 1.6 s.
  void of_set_stage(int64_t stage, bool animate);
  void of_play_grew(int64_t stage, int32_t from, int32_t to);
  void of_hide_box(int64_t stage, bool animate);
  // Toggles the reward message of one box and hides the others; 999 hides all.
  void on_box(int32_t index);
  void of_play_hide();

  // The bar frames of a stage's segment, and the snowman form of a stage.
  static int32_t of_get_bar_start(int64_t stage);
  static int32_t of_get_bar_end(int64_t stage);
  static int32_t of_get_form(int64_t stage);

  static constexpr int kTimerTag = 980001;
  static constexpr int kGrowTag = 980002;

  engine::Layer* parent = nullptr;
  engine::Node* panel = nullptr;  // held while the object lives
  engine::SkeletonAnimation* snowman = nullptr;
  engine::ui::TextBMFont* time_label = nullptr;
};
