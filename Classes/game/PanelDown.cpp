// The bottom panel; until it is built its refresh shows nothing.
#include "game/PanelDown.h"

PanelDown::PanelDown(LayerGame* owner) : game(owner) {}
PanelDown::~PanelDown() = default;

void PanelDown::of_refresh_charge() {}
void PanelDown::of_refresh() {}
