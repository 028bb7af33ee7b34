// One goal shown in the top panel: its icon, counter and check mark, and the
// count the counter shows, which follows the flights that landed rather than
// the goal's progress.
#pragma once

#include <cstdint>

namespace engine {
class Node;
class Sprite;
namespace ui {
class TextBMFont;
}
}  // namespace engine

struct TargetSlot {
  engine::Node* node = nullptr;  // a hide-when-done hook nothing sets
  engine::Sprite* icon = nullptr;
  engine::ui::TextBMFont* counter = nullptr;  // "label_real"
  engine::Node* check = nullptr;              // "sp_right"
  int64_t reserved = 0;
  int64_t shownCount = -1;  // -1 until the first refresh
};
