// The frame loop: refill and fall; until built, frames only count.
#include "game/PanelGame.h"

void PanelGame::of_update(float) { ++frameCount; }
void PanelGame::of_update_refill(float) {}
void PanelGame::of_update_fall(float) {}
CellPos PanelGame::of_get_down_target(int, int) { return CellPos::none(); }
void PanelGame::of_check_match_delay() {}
void PanelGame::do_down() {}
void PanelGame::do_down_prepare_paths() {}
bool PanelGame::do_down_exec_find_path(Matrix<int32_t>&, Matrix<int32_t>&, bool) { return false; }
