// The hint and the board extras; until built, nothing is shown.
#include "game/PanelGame.h"

void PanelGame::of_play_hint() {}
void PanelGame::play_panel_shake(float) {}
void PanelGame::of_show_video_box_button() {}
void PanelGame::of_play_need_frames() {}
void PanelGame::of_reset_symbols() {}
