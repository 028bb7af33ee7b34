// Obstacle clearing effects of the effect player; until they are drawn a
// cleared cell shows nothing.
#include "game/BoardEffects.h"

void BoardEffects::of_play_effect_clearing(CellPos, const Cell&, const Cell&, const CellEffect&) {}
void BoardEffects::of_play_effect_clearing_post(CellPos, const Cell&, const Cell&, const CellEffect&) {}
void BoardEffects::of_play_particle_other(int, int, const std::string&, int) {}
void BoardEffects::of_play_movie_box_exp(int, int, int) {}
void BoardEffects::of_play_throw_sprite(const std::string&, int, int) {}
