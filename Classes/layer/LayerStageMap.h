// The level map: one long vertical scroll of level buttons on repeating pages
// of 61 places, the marker on the level to play next, the information bar,
// the music, sound and setting buttons. A level button starts the level and
// opens the level-start dialog; its play result opens the play screen.
#pragma once

#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "base/DialogListener.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Event;
class Menu;
class MenuItem;
class Node;
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

class LayerStageMap : public engine::Layer, public DialogListener {
 public:
  // Places of one map page and the height of a page.
  static constexpr int kPageSlots = 61;
  static constexpr float kPageHeight = 19200.0f;

  // A new scene holding one new map (without it when the map fails).
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(LayerStageMap)
  ~LayerStageMap() override = default;

  void onEnter() override;
  bool init() override;
  void doDialogAction(DialogBase* from, DialogAction action) override;

  // Building steps, in the order they run.
  void of_init();
  void of_init_button_slots();
  void of_init_map_panel();
  void of_init_positions();
  void of_init_current_marker();
  void of_after_enter();
  void of_show_sale();

  // (Re)makes the button of one level; nothing for an index outside the lists.
  void of_init_buttons_single(int32_t index);
  // Makes the missing buttons near the view and moves the background pages.
  void of_refresh_visible();
  void of_move_marker();
  void on_marker_moved();
  void of_refresh_sound_buttons();
  engine::Node* of_add_number_label(engine::Node* node, float x, float y, float scale, int32_t z,
                                    const std::string& text);

  void onScroll(engine::Ref* sender, engine::ui::ScrollView::EventType event);
  void onKey(int keyCode, engine::Event* event);

  void on_button(int32_t index);
  void on_music();
  void on_sound();
  void on_setting();

  // Kept for callers that start a level or leave without the map's checks.
  void of_start(int32_t index);
  void of_close();
  void of_open_game();
  LayerStageMap* of_empty();

  engine::ui::ScrollView* scroll_view = nullptr;
  engine::Node* buttons_node = nullptr;
  engine::Menu* button_menu = nullptr;
  engine::Menu* marker_menu = nullptr;
  std::vector<engine::MenuItem*> buttons;
  engine::MenuItem* marker = nullptr;
  std::vector<float> button_y;
  bool busy = false;
  int32_t current_index = 0;
  int32_t previous_index = 0;
  // node_effect_repeat0/1, node_back_circle0/1, node_effect_repeat_top0/1.
  std::array<engine::Node*, 6> tile_nodes{};
  engine::ui::Button* sound_on_button = nullptr;
  engine::ui::Button* sound_off_button = nullptr;
  engine::ui::Button* music_on_button = nullptr;
  engine::ui::Button* music_off_button = nullptr;
  bool setting_open = false;
  // The map panel's root; null before of_init.
  engine::Node* panel = nullptr;

 protected:
  LayerStageMap() = default;
};
