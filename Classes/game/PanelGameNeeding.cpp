// What a cleared cell feeds: charge stones and the needing queue; until built, nothing.
#include "game/PanelGame.h"

void PanelGame::do_clear_symbol_add_charge(Cell&, Cell&, int, int) {}
void PanelGame::do_clear_symbol_add_needing(Cell&, Cell&, int, int, CellEffect&) {}
