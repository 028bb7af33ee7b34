// The top panel of the play screen: level, score, moves or time, the goals
// with their counters and the flights that land on them, the progress
// bottle, the coins won in the level and the panel character. The panel owns
// no node: everything it drives lives in the play scene's scene file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/CellPos.h"
#include "engine/Types.h"
#include "game/TargetSlot.h"

class LayerGame;
class Cell;
namespace engine {
class Node;
class SkeletonAnimation;
namespace ui {
class TextBMFont;
}
}  // namespace engine

class PanelUp {
 public:
  // The girl ignores a throttled reaction this soon after the last one.
  static constexpr double kGirlGap = 2.0;

  explicit PanelUp(LayerGame* owner);
  ~PanelUp();
  PanelUp(const PanelUp&) = delete;
  PanelUp& operator=(const PanelUp&) = delete;

  // ---- labels, goals, bottle, coins (PanelUp.cpp) ---------------------------
  void of_init();
  void of_refresh_labels();
  void onPause();
  void of_init_targets();
  void of_refresh_target(bool counting, const std::string& picture);
  void of_refresh_progress();
  void of_play_moves_warn();
  void of_play_moves_added();
  void of_show_coin_award();
  void of_play_coin_add(int row, int col, int n);
  void of_play_coin_add_one(int row, int col, int i);
  void of_add_coin_award();
  float of_get_target_wait_time();
  void of_play_fail_bug_up(const std::vector<CellPos>& cells);
  void do_nothing();
  void do_nothing_2();
  void of_play_par_star();
  void of_create_star_show();
  void of_play_moves_left_arrow(int row, int col);
  void of_create_tool_at(int row, int col);

  // Seconds as the time label shows them: "m:ss", or "h:mm:ss" from an hour.
  static std::string of_format_time(int64_t seconds);

  // ---- goal flights and the character (PanelUpFlights.cpp) -----------------
  // Pictures that got a flight. `cell` is the cleared cell (its size comes
  // from the board).
  std::vector<std::string> of_play_target_fly(const std::vector<std::string>& pictures, int row, int col,
                                              const Cell* cell);
  void of_init_girl();
  void of_girl_smile();
  void of_girl_smile_target();
  void of_girl_smile_clear();
  void of_girl_smile_swap();
  void of_girl_smile_touch();
  void of_girl_thinking();
  void of_girl_idle();
  void of_girl_nervous();
  void of_girl_win();
  void of_girl_play(std::vector<std::string> animations);
  void of_girl_idle_tail(std::vector<std::string>& animations);

  LayerGame* owner = nullptr;
  engine::Node* root = nullptr;        // "node_ui_gaming"
  engine::Node* targetNode = nullptr;  // the goal layout in use
  std::vector<TargetSlot> targetRecords;
  engine::ui::TextBMFont* labelLevel = nullptr;
  engine::ui::TextBMFont* labelMoves = nullptr;
  engine::ui::TextBMFont* labelMovesAdded = nullptr;
  engine::ui::TextBMFont* labelTime = nullptr;
  engine::ui::TextBMFont* labelScore = nullptr;
  engine::SkeletonAnimation* girl = nullptr;
  int32_t progressLevel = 0;  // 0 to 3, only ever raised
  float movesScaleX = 1.0f;
  float movesScaleY = 1.0f;
  uint8_t girlWon = 0;
  double lastGirlTime = 0.0;
  int64_t coinAward = 0;
  engine::ui::TextBMFont* labelCoinAward = nullptr;

 private:
  // Flights and delayed steps hold a weak copy: once the panel is gone they
  // land without calling it.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  // The looping movie of the fruit goals "f12.png" and "f13.png".
  static std::string of_fruit_movie(const std::string& picture);
  // A node's position seen from another node's space, through world space.
  static engine::Vec2 of_position_in(engine::Node* node, engine::Node* space);
  // True when the slots match the level's goal list one to one.
  bool slotsMatchGoals() const;
};
