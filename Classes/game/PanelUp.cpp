// The top panel; until it is built its reactions show nothing.
#include "game/PanelUp.h"

PanelUp::PanelUp(LayerGame* layer) : owner(layer) {}
PanelUp::~PanelUp() = default;

void PanelUp::of_refresh_labels() {}
void PanelUp::of_refresh_target(bool, const std::string&) {}
void PanelUp::of_play_moves_warn() {}
void PanelUp::of_play_moves_added() {}
void PanelUp::of_show_coin_award() {}
void PanelUp::of_play_coin_add(int, int, int) {}
float PanelUp::of_get_target_wait_time() { return 0.0f; }
void PanelUp::of_play_fail_bug_up(const std::vector<CellPos>&) {}
void PanelUp::do_nothing() {}
void PanelUp::do_nothing_2() {}
std::vector<std::string> PanelUp::of_play_target_fly(const std::vector<std::string>&, int, int, const Cell*) {
  return {};
}
void PanelUp::of_girl_smile() {}
void PanelUp::of_girl_smile_target() {}
void PanelUp::of_girl_smile_clear() {}
void PanelUp::of_girl_smile_swap() {}
void PanelUp::of_girl_smile_touch() {}
void PanelUp::of_girl_thinking() {}
void PanelUp::of_girl_idle() {}
void PanelUp::of_girl_nervous() {}
void PanelUp::of_girl_win() {}
