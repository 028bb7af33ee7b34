// The clear step and the queued special effects; until built, nothing clears.
#include "game/PanelGame.h"

void PanelGame::do_clear(ExchangeType) {}
void PanelGame::do_down_start() {}
void PanelGame::of_mark_all_symbols() {}
int PanelGame::do_need_tools(int) { return 0; }
float PanelGame::do_need_same_same() { return 0.4f; }
int PanelGame::do_need_tools_refresh(bool) { return 0; }
