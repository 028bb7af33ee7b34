// Touch, swap and in-level boosters; until built, touches do nothing.
#include "game/PanelGame.h"

CellPos PanelGame::of_get_touch_cell(engine::Touch*) { return CellPos::none(); }
void PanelGame::do_touch_apptype_1(engine::Touch*, bool, bool) {}
bool PanelGame::do_touch_magic(int, int, bool) { return false; }
bool PanelGame::do_magic_on_cell(MagicItem*, int, int, bool) { return false; }
float PanelGame::do_exchange(CellPos, CellPos, float seconds) { return seconds; }
float PanelGame::play_big_tool_effect(CellPos, CellPos, ExchangeType) { return 0.3f; }
void PanelGame::do_ghost_leave(int, int) {}
void PanelGame::of_remove_selected_frame() {}
bool PanelGame::is_symbol_busy() { return false; }
void PanelGame::of_reset_wind_all() {}
