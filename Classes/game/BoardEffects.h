// The board's effect player: movies, particles, beams, fish and coin flights
// and pushes that show what happens on the board without changing game
// state. Its only effect on play is through the flight counters, and each
// counter is raised only once the node whose action lowers it again exists,
// so a missing picture can never leave the board locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "board/Cell.h"
#include "board/CellEffect.h"
#include "board/CellPos.h"
#include "board/ToolNeeding.h"
#include "engine/Types.h"

namespace engine {
class Animation;
class Node;
class Sprite;
class Action;
class ActionInterval;
class FiniteTimeAction;
}  // namespace engine

class PanelGame;
class SpriteSymbol;

class BoardEffects {
 public:
  // Each way of the refused swap's there-and-back nudge.
  static constexpr float kNoSwapStepSeconds = 0.15f;

  engine::Node* node = nullptr;  // the board's panel node; runs every delayed step (not owned)
  PanelGame* panel = nullptr;    // not owned
  int64_t fish_in_flight = 0;

  BoardEffects(engine::Node* node, PanelGame* panel, int64_t fishInFlight);
  ~BoardEffects();
  BoardEffects(const BoardEffects&) = delete;
  BoardEffects& operator=(const BoardEffects&) = delete;

  // Movies of specials.
  void of_play_movie_line(int row, int col, int direction, int colour);
  void of_play_movie_line_post(int row, int col, int direction);
  void of_play_movie_bomb(int row, int col);
  void of_play_movie_bomb_little(int row, int col);
  void of_play_movie_bomb_big(int row, int col);
  void of_play_movie_bomb_full_screen(float x, float y);
  void of_play_movie_tool_create(int row, int col);
  void of_play_movie_tool_create_do(float x, float y, int n);
  void of_play_movie_juneng_create(int row, int col);
  void of_play_movie_bomb_timer_exp(int row, int col);

  // Queued special effects.
  void of_play_tool_needing(ToolNeeding& record);
  void of_play_line_bomb(ToolNeeding record);
  void of_play_same_arrow(CellPos source, CellPos target, bool flag, int kind, float time);
  void of_play_same_arrow_end(CellPos source, CellPos target, bool flag, int kind, float time);
  void of_create_fish_active(ToolNeeding& record);
  engine::Action* of_create_fish_fly(int colour);
  void of_play_fish_to_targets(ToolNeeding& record);
  void do_unlock_fly();

  // Other effects.
  void of_play_power_collect(float x, float y);
  void of_play_power_collect(int row, int col);
  void of_play_no_swap(CellPos a, CellPos b);
  static void of_play_coin_add_one(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                                   engine::FiniteTimeAction* endCall, bool arc);
  void of_play_coin_jump(int kind, int row, int col, int count);
  engine::Sprite* of_create_wheel(CellPos pos);
  engine::Node* of_create_symbol_flash(int row, int col);
  void of_play_cell_light(int row, int col);
  void of_play_physical_push(int row, int col, int kind);
  static engine::ActionInterval* of_create_shake(float duration, float strength, int count);
  static engine::ActionInterval* create_throw(const engine::Vec2& position);
  void of_play_score(CellPos pos, int64_t score, int kind);
  void of_shader_blur(engine::Node* target, float a, float b);
  void do_nothing_1();
  void do_nothing_2();
  void do_nothing_3(SpriteSymbol* sprite);
  void do_nothing_4(int row, int col);

  // Obstacle clearing effects.
  void of_play_effect_clearing(CellPos pos, const Cell& before, const Cell& after, const CellEffect& effect);
  void of_play_effect_clearing_post(CellPos pos, const Cell& before, const Cell& after, const CellEffect& effect);
  void of_play_particle_other(int row, int col, const std::string& frame, int mode);
  void of_play_movie_box_exp(int row, int col, int colour);
  void of_play_throw_sprite(const std::string& frame, int row, int col);

 private:
  bool on_board(int row, int col) const;
  engine::Vec2 centre(int row, int col) const;
  // The candy sprite of a cell; null off the board or where none is drawn.
  SpriteSymbol* sprite_at(int row, int col) const;
  // The cell's candy is being merged into a new special.
  bool is_merging(int row, int col) const;
  // A cell centre in the space of another board layer.
  engine::Vec2 centre_in(engine::Node* layer, int row, int col) const;
  // The frames of a colour's box burst ("movie_f<colour>_0000<k>.png").
  engine::Animation* box_exp_frames(int colour, const std::string& base);

  struct KeptAnimation {
    engine::Animation* animation;  // retained
    size_t frameCount;             // the frame cache's size when it was built
  };
  std::map<int, KeptAnimation> boxExpFrames_;
};
