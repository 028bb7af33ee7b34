// The bottom panel of the play screen: the in-level booster buttons, the
// charge bar and the video gift box button. Until the panel is built it holds
// only the nodes the board aims at (none) and refreshes nothing.
#pragma once

class LayerGame;
namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine

class PanelDown {
 public:
  explicit PanelDown(LayerGame* owner);
  ~PanelDown();

  void of_refresh_charge();
  // Booster counts and buttons redrawn.
  void of_refresh();

  LayerGame* game = nullptr;
  engine::Node* root = nullptr;              // "node_panel_down"
  engine::ProgressTimer* chargeBar = nullptr;
  engine::Node* firePointer = nullptr;
};
