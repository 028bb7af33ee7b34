// The board background.
#include "game/PanelGame.h"

void PanelGame::of_create_map() {}
void PanelGame::of_create_map_cell(int, int, Cell, float, float) {}
void PanelGame::of_create_map_outer(int, int, Cell, float, float) {}
void PanelGame::of_create_map_bar(int, int, Cell, float, float) {}
void PanelGame::of_create_map_fence(int, int, Cell, float, float) {}
void PanelGame::of_create_map_from(int, int, Cell, float, float) {}
void PanelGame::of_create_map_inner(int, int, Cell, float, float) {}
void PanelGame::of_create_map_roads() {}
void PanelGame::of_create_map_road_cell_new(CellPos, CellPos, CellPos) {}
engine::Sprite* PanelGame::of_create_map_sprite(const std::string&) { return nullptr; }
void PanelGame::of_create_map_cell_canon(int, int, Cell, bool) {}
void PanelGame::of_map_play_through(int, int, int) {}
void PanelGame::of_create_map_road_cell(CellPos, CellPos, CellPos) {}
int PanelGame::of_create_map_road_get_direct_before(CellPos, CellPos) { return 0; }
int PanelGame::of_create_map_road_get_direct_after(CellPos, CellPos) { return 0; }
