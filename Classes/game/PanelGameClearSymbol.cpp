// Clearing the marked cells; until built, nothing is cleared.
#include "game/PanelGame.h"

void PanelGame::do_clear_symbol(std::vector<CellPos>&, std::vector<CellPos>&) {}
void PanelGame::do_clear_break_eggs(std::vector<CellPos>&, std::vector<CellPos>&) {}
void PanelGame::do_clear_combine(Matrix<int32_t>, float&) {}
