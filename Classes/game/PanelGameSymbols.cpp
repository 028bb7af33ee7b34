// The cell sprites.
#include "game/PanelGame.h"

#include "game/SpriteSymbol.h"

void PanelGame::of_init_symbols() {}
void PanelGame::of_init_symbol_create_sp_matrix(Matrix<engine::Sprite*>&) {}
void PanelGame::of_init_symbol_create_sp_matrix(Matrix<SpriteSymbol*>&) {}
void PanelGame::of_init_symbol_single(int, int) {}
engine::Node* PanelGame::of_init_back_create_batch(const std::string&, int, bool) { return nullptr; }
