// Bonus time and the level finish; until built, a won level shows nothing.
#include "game/PanelGame.h"

void PanelGame::do_finish_succ() {}
void PanelGame::do_finish_succ_step2(std::vector<CellPos>) {}
void PanelGame::do_bonus_create_tool(int, int) {}
void PanelGame::do_finish() {}
void PanelGame::of_open_finish_dialog() {}
