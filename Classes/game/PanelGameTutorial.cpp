// The tutorial overlay and the footcloth; until built, neither is drawn.
#include "game/PanelGame.h"

void PanelGame::of_help_show() {}
void PanelGame::of_help_refresh() {}
int PanelGame::of_help_create_region() { return -1; }
void PanelGame::of_help_create_hand() {}
void PanelGame::of_footcloth_refresh() {}
void PanelGame::of_footcloth_create_outer(int, int, float, float, float) {}
void PanelGame::of_footcloth_create_inner(int, int, float, float, float) {}
void PanelGame::of_footcloth_create_bar(int, int, float, float, float) {}
