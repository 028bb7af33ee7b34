// Charge stones, colour factories, energy and the video box; until built, nothing fires.
#include "game/PanelGame.h"

bool PanelGame::do_charge_stone_release() { return false; }
void PanelGame::do_clear_charge_screen_end(int, int, int, int) {}
void PanelGame::of_charge_stone_ui_refresh(int, int) {}
bool PanelGame::do_clear_factory_create(float&) { return false; }
void PanelGame::do_energy_add(int, int, int) {}
void PanelGame::do_energy_add_end(int, int, int) {}
bool PanelGame::do_energy_full_create_tool(float&) { return false; }
void PanelGame::do_video_active_begin(int, int) {}
void PanelGame::do_timer_bomb_countdown() {}
