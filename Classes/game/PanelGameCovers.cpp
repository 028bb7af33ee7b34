// Covers and big stones; until built, they are not drawn and never lift.
#include "game/PanelGame.h"

void PanelGame::of_covering_ui_refresh(int, int, bool) {}
void PanelGame::of_covering_collect(const Cell&, const Cell&, int, int) {}
bool PanelGame::of_covering_check_and_clear_single(int, int) { return false; }
bool PanelGame::of_covering_check_and_clear_all() { return false; }
void PanelGame::of_bigstone_ui_refresh(int, int, bool) {}
void PanelGame::of_bigstone_queue_effects() {}
bool PanelGame::of_bigstone_check_and_clear_all() { return false; }
void PanelGame::of_reset_symbols_by_code() {}
