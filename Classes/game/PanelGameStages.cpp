// The after-fall stages; until built, a settled board changes nothing.
#include "game/PanelGame.h"

void PanelGame::do_down_finish() {}
bool PanelGame::do_color_change_all() { return false; }
bool PanelGame::do_wind_move() { return false; }
bool PanelGame::do_road_move() { return false; }
int PanelGame::do_need_wheel() { return 0; }
bool PanelGame::do_power_collect() { return false; }
bool PanelGame::do_bug_move_up() { return false; }
bool PanelGame::do_gift_tool_by_moves() { return false; }
bool PanelGame::do_gift_box_tools() { return false; }
void PanelGame::do_tool_need_ending_wheel_do(int, int, ToolNeedType, int, int) {}
