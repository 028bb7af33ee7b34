// Turn end, shuffle and failure; until built, turns do not end.
#include "game/PanelGame.h"

void PanelGame::do_turn_end() {}
void PanelGame::do_finish_down_reset_screen_array(bool) {}
void PanelGame::do_after_shuffle() {}
void PanelGame::of_reset_symbol_positions() {}
void PanelGame::do_finish_fail(FailReason) {}
void PanelGame::of_open_continue_dialog(FailReason) {}
void PanelGame::do_time_over() {}
void PanelGame::do_continue_clear_dangers() {}
bool PanelGame::is_symbol_jumping() { return false; }
bool PanelGame::is_symbol_moving() { return false; }
