// The play screen: holds one level from its opening dialogs to its result,
// owns the board controller and the two panels, and hears every dialog opened
// during play. Until the screen is built it is an empty layer holding only the
// members and overlays the board controller reads and calls.
#pragma once

#include <cstdint>

#include "base/DialogListener.h"
#include "board/CellPos.h"
#include "engine/Layer.h"
#include "engine/Types.h"

class PanelGame;
class PanelUp;
class PanelDown;
class DialogFinish;
namespace engine {
class Scene;
}

class LayerGame : public engine::Layer, public DialogListener {
 public:
  static engine::Scene* createScene();
  static LayerGame* create();
  bool init() override;
  ~LayerGame() override;

  void doDialogAction(DialogBase* from, DialogAction action) override;

  void do_pause();
  bool is_tool_usable();
  void of_start();

  // Word and effect overlays.
  void of_play_word_no_more_move();
  void of_play_word_out_of_time();
  void of_play_word_no_more_match();
  void of_play_word_none();
  void of_play_word_shuffling();
  void of_play_word_praise();
  void of_play_bonus_time();
  void of_play_win_complete();
  void of_play_fireworks(int count);

  CellPos lastTapCell{-100, -100};
  double lastTapTime = 0.0;
  engine::Vec2 touchStart{-100.0f, -100.0f};
  uint8_t notFromMap = 1;
  uint8_t sequenceStarted = 0;
  uint8_t playing = 0;
  uint8_t started = 0;
  PanelGame* board = nullptr;     // owned
  PanelUp* panelUp = nullptr;     // owned
  PanelDown* panelDown = nullptr; // owned
  DialogFinish* finish = nullptr; // owned once the board made it
  uint8_t swipeArmed = 0;
  int64_t lastPraiseTime = 0;
  int64_t praiseCount = 0;
  uint8_t tapContinue = 0;

 protected:
  LayerGame() = default;
};
