// The effect player; until its effects are drawn every operation shows nothing.
#include "game/BoardEffects.h"

#include "engine/Engine.h"

BoardEffects::BoardEffects(engine::Node* effectNode, PanelGame* owner, int64_t fishInFlight)
    : node(effectNode), panel(owner), fish_in_flight(fishInFlight) {}

void BoardEffects::of_play_movie_line(int, int, int, int) {}
void BoardEffects::of_play_movie_line_post(int, int, int) {}
void BoardEffects::of_play_movie_bomb(int, int) {}
void BoardEffects::of_play_movie_bomb_little(int, int) {}
void BoardEffects::of_play_movie_bomb_big(int, int) {}
void BoardEffects::of_play_movie_bomb_full_screen(float, float) {}
void BoardEffects::of_play_movie_tool_create(int, int) {}
void BoardEffects::of_play_movie_tool_create_do(float, float, int) {}
void BoardEffects::of_play_movie_juneng_create(int, int) {}
void BoardEffects::of_play_movie_bomb_timer_exp(int, int) {}
void BoardEffects::of_play_tool_needing(ToolNeeding&) {}
void BoardEffects::of_play_line_bomb(ToolNeeding) {}
void BoardEffects::of_play_same_arrow(CellPos, CellPos, bool, int, float) {}
void BoardEffects::of_play_same_arrow_end(CellPos, CellPos, bool, int, float) {}
void BoardEffects::of_create_fish_active(ToolNeeding&) {}
engine::Action* BoardEffects::of_create_fish_fly(int) { return nullptr; }
void BoardEffects::of_play_fish_to_targets(ToolNeeding&) {}
void BoardEffects::do_unlock_fly() {
  if (fish_in_flight > 0) --fish_in_flight;
}
void BoardEffects::of_play_power_collect(float, float) {}
void BoardEffects::of_play_power_collect(int, int) {}
void BoardEffects::of_play_no_swap(CellPos, CellPos) {}
void BoardEffects::of_play_coin_add_one(engine::Node*, const engine::Vec2&, const engine::Vec2&,
                                        engine::FiniteTimeAction*, bool) {}
void BoardEffects::of_play_coin_jump(int, int, int, int) {}
engine::Sprite* BoardEffects::of_create_wheel(CellPos) { return nullptr; }
engine::Node* BoardEffects::of_create_symbol_flash(int, int) { return nullptr; }
void BoardEffects::of_play_cell_light(int, int) {}
void BoardEffects::of_play_physical_push(int, int, int) {}
engine::ActionInterval* BoardEffects::of_create_shake(float duration, float, int) {
  return engine::DelayTime::create(duration);
}
engine::ActionInterval* BoardEffects::create_throw(const engine::Vec2&) {
  return engine::Sequence::create(engine::DelayTime::create(0.8f), engine::RemoveSelf::create());
}
void BoardEffects::of_play_score(CellPos, int64_t, int) {}
void BoardEffects::of_shader_blur(engine::Node*, float, float) {}
void BoardEffects::do_nothing_1() {}
void BoardEffects::do_nothing_2() {}
void BoardEffects::do_nothing_3(SpriteSymbol*) {}
void BoardEffects::do_nothing_4(int, int) {}
