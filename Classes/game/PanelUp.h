// The top panel of the play screen: level, score, moves or time, the goals
// with their flights, the coins won and the panel character. Until the panel
// is built, the board's calls show nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/CellPos.h"

class LayerGame;
class Cell;

class PanelUp {
 public:
  explicit PanelUp(LayerGame* owner);
  ~PanelUp();

  void of_refresh_labels();
  void of_refresh_target(bool counting, const std::string& picture);
  void of_play_moves_warn();
  void of_play_moves_added();
  void of_show_coin_award();
  void of_play_coin_add(int row, int col, int n);
  float of_get_target_wait_time();
  void of_play_fail_bug_up(const std::vector<CellPos>& cells);
  void do_nothing();
  void do_nothing_2();
  // Pictures that got a flight.
  std::vector<std::string> of_play_target_fly(const std::vector<std::string>& pictures, int row, int col,
                                              const Cell* cell);
  void of_girl_smile();
  void of_girl_smile_target();
  void of_girl_smile_clear();
  void of_girl_smile_swap();
  void of_girl_smile_touch();
  void of_girl_thinking();
  void of_girl_idle();
  void of_girl_nervous();
  void of_girl_win();

  LayerGame* owner = nullptr;
  int64_t coinAward = 0;
};
