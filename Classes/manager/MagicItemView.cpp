// A booster's button: which parts show its count, its lock, its selection,
// and the looping movie of an armed in-level booster.
#include <string>

#include "base/PUI.h"
#include "engine/Engine.h"
#include "manager/MagicItem.h"

namespace {

// Drives the button attached to a booster, finding its parts by name and passing over the ones
// that are absent. of_refresh_ui works from button_mode, the level's permissions, the selection
// and the count. of_show_selected chooses the icon that carries the booster's name and starts the
// looping movie for an in-level button. Both read the booster's fields and leave them unchanged.
void setVisible(engine::Node* root, const char* name, bool visible) {
  if (engine::Node* n = PUI::of_find_by_name(root, name)) n->setVisible(visible);
}

}  // namespace

void MagicItem::of_refresh_ui() {
  if (!button) return;
  // Every state part is hidden first, so the branches below only show what applies and nothing
  // stays from an earlier state.
  for (const char* part : {"node_magic_normal", "node_magic_selected", "sp_magic_add", "sp_magic_count_frame", "sp_lock"})
    setVisible(button, part, false);
  setVisible(button, "button_magic_for_touch", true);
  PUI::of_find_by_name_textbmfont_set_text(button, "label_magic_count", std::to_string(count));

  bool allowed = button_mode == 1 ? allowed_in_level : allowed_before_level;
  if (button_mode == 1) {
    if (engine::Node* selectedNode = PUI::of_find_by_name(button, "node_magic_selected"))
      setVisible(selectedNode, "sp_selected", false);
    if (allowed_in_level) {
      if (selected) {
        setVisible(button, "node_magic_selected", true);
        // The higher order draws an armed button above siblings of lower order; disarming sets it
        // back to 0.
        button->setLocalZOrder(9);
      } else {
        setVisible(button, "node_magic_normal", true);
        button->setLocalZOrder(0);
      }
      setVisible(button, count < 1 ? "sp_magic_add" : "sp_magic_count_frame", true);
    }
  } else if (button_mode == 2) {
    setVisible(button, "sp_paopao", false);
    if (allowed_before_level) {
      setVisible(button, "node_magic_normal", true);
      if (selected) {
        setVisible(button, "node_magic_selected", true);
      } else {
        // A chosen before-level booster shows neither the count nor the add sign.
        setVisible(button, count < 1 ? "sp_magic_add" : "sp_magic_count_frame", true);
      }
    }
  } else {
    return;
  }
  if (!allowed) {
    setVisible(button, "sp_lock", true);
    setVisible(button, "button_magic_for_touch", false);
  }
}

void MagicItem::of_show_selected() {
  if (!button) return;
  if (engine::Node* normal = PUI::of_find_by_name(button, "node_magic_normal")) {
    std::string shown = "magic_gaming_" + name;
    // For "bomb" only the child "magic_gaming_bomb" stays visible.
    for (engine::Node* child : normal->getChildren()) child->setVisible(child->getName() == shown);
  }
  if (button_mode == 1) {
    engine::Node* selectedNode = PUI::of_find_by_name(button, "node_magic_selected");
    if (!selectedNode) return;
    // Every name other than "bomb" gets the hammer movie.
    const char* movie = name == "bomb" ? "csb/tamber_effect_2021/ani_magic/eff_tool_bomb_selected.csb"
                                       : "csb/tamber_effect_2021/ani_magic/eff_tool_hammer_selected.csb";
    PUI::of_create_movie_by_csb_repeatforever(selectedNode, movie, 0, 0, 1, 1);
  }
}
