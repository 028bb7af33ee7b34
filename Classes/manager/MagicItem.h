// One booster: its shop terms, the count the player owns, the running level's
// permissions and the button a screen attached to it.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

class MagicItem {
 public:
  MagicItem();
  MagicItem(const std::string& name, int64_t price, int64_t pack, const std::string& description);

  std::string name;  // also the key of its count in the player record
  std::string description;
  int64_t price = 100;
  int64_t pack = 3;
  int64_t count = 1;
  bool selected = false;
  bool allowed_in_level = true;
  bool allowed_before_level = false;
  int32_t button_mode = 1;  // 1: in-level button, 2: before-level button
  engine::Node* button = nullptr;  // not owned

  // "\n[" name "_csb]" count "[" name "_csb]\n"
  std::string of_get_save_string() const;
  // Takes the count from a player record; a missing or empty value keeps it.
  void of_load(const std::string& record);

  // Screen operations on `button` (nothing when it is not set).
  void of_refresh_ui();
  void of_show_selected();
};
