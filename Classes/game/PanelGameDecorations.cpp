// The obstacle decorations and the wind.
#include "game/PanelGame.h"

void PanelGame::of_init_symbol_big(int, int, Cell*, SpriteSymbol*) {}
void PanelGame::of_reset_wind_single(int, int) {}
