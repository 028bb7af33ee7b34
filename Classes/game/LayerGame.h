// The play screen: holds one level from its opening dialogs to its result,
// owns the board controller and the two panels, routes touches to the board,
// runs the per-frame board update and the one-second level timer, and hears
// every dialog opened during play.
//
// Stages live in files of their own: the scene and its input (LayerGame.cpp),
// the opening dialogs and start sequence (LayerGameStart.cpp), dialog results
// and leaving the level (LayerGameLeave.cpp), the word and effect overlays
// (LayerGameWords.cpp).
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
class Node;
class Touch;
class Event;
class EventListenerTouchOneByOne;
class EventListenerKeyboard;
}  // namespace engine

class LayerGame : public engine::Layer, public DialogListener {
 public:
  // ---- the scene and its input (LayerGame.cpp) ------------------------------
  static engine::Scene* createScene();
  static LayerGame* create();
  ~LayerGame() override;
  void update(float dt) override;
  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onKey(int code, engine::Event* event);

  void do_pause();
  bool is_tool_usable();
  void of_start();
  void of_timing();
  void on_tap_continue();
  void on_test_win();
  void on_init_delay_end();

  // ---- opening dialogs and start sequence (LayerGameStart.cpp) -------------
  void of_open_start_dialogs();
  void of_open_select_magic_or_start();
  void of_show_level_start();
  void of_show_target_panel();
  void of_hide_target_panel();
  void of_start_sequence();
  bool of_play_start_gift();
  void of_open_gift_box();
  void of_show_treasure_box();
  void of_give_treasure_tools();
  void of_wait_video_gift();

  // ---- dialog results and leaving the level (LayerGameLeave.cpp) -----------
  void doDialogAction(DialogBase* from, DialogAction action) override;
  void do_close(bool reload);
  void of_teardown();
  void of_go_stage_map();
  void of_open_rate();

  // ---- word and effect overlays (LayerGameWords.cpp) ------------------------
  void of_play_word_no_more_move();
  void of_play_word_out_of_time();
  void of_play_word_no_more_match();
  void of_play_word_none();
  void of_play_word_shuffling();
  void of_play_word_praise();
  void of_play_bonus_time();
  void of_play_win_complete();
  void of_play_fireworks(int count);
  void of_play_yuanhua_do1(float x, float y, int i);
  void of_play_yuanhua_do2(float x, float y, int i);
  // The screenshot tool; no screen calls it.
  void of_capture_level_begin();
  void of_capture_level_save();
  void of_capture_level_end();

  CellPos lastTapCell{-100, -100};
  double lastTapTime = 0.0;
  engine::Vec2 touchStart{-100.0f, -100.0f};  // board space
  engine::EventListenerTouchOneByOne* touchListener = nullptr;
  engine::EventListenerKeyboard* keyListener = nullptr;
  engine::Node* targetPanel = nullptr;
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
  // Set by do_close: the level is being left, nothing may start it again.
  uint8_t closing = 0;

 protected:
  LayerGame() = default;

 private:
  // A delay, then `call`, as an action on this layer, so that stopping the
  // layer's actions cancels it.
  void of_run_later(float seconds, void (LayerGame::*step)());
  // Every shown goal reached (the test switches and the skip).
  static void of_fill_all_goals();
};
