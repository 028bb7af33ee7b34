// The picture of one cell's content (candy, special, movable obstacle). The
// fall is stepped by the sprite itself under the frame loop, so a falling
// candy can be re-aimed at every cell boundary; every other motion is an
// engine action run under a recorded tag, so the next motion can stop what
// still runs before it starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/CellPos.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

class CandyLandBounce;
class CandyPush;
class PanelGame;

class SpriteSymbol : public engine::Sprite {
 public:
  // Action tags.
  static constexpr int TAG_MOVE_PATH = 10000;
  static constexpr int TAG_JUMP = 10001;
  static constexpr int TAG_POP = 11001;
  static constexpr int TAG_PUSH = 20001;
  static constexpr int TAG_HINT = 20002;
  static constexpr int TAG_MOVE = 30001;
  static constexpr int TAG_MOVE_SCALE = 30002;
  static constexpr int TAG_MOVE_VIA = 30009;
  static constexpr int TAG_SHAKE = 30050;
  static constexpr int TAG_LAND = 40001;
  static constexpr int TAG_WIGGLE = 180001;

  std::vector<CellPos> path;     // path-based fall only
  CellPos pathStart;             // (-1, -1) when none
  int32_t pathStartOffset = 0;   // rows above the first path cell a new candy enters from
  uint8_t moving = 0;            // swap moves
  uint8_t moving2 = 0;
  uint8_t jumping = 0;           // shuffle jump
  uint8_t pushing = 0;           // pushed by a blast
  std::string pictureName;
  int64_t symbol = -1;           // the cell's symbol, stone kind and tool when built
  int64_t stone = 0;
  int64_t tool = 0;
  PanelGame* board = nullptr;
  uint8_t pushAllowed = 1;
  // Fall segment.
  engine::Vec2 fallStart;
  engine::Vec2 fallTarget;
  float fallDx = 0.0f;  // absolute distances of the segment
  float fallDy = 0.0f;
  float signX = 1.0f;
  float signY = 1.0f;
  float ratio = 1.0f;   // horizontal / vertical distance
  uint8_t fallMoving = 0;
  double fallTime = 0.0;
  uint8_t waiting = 0;  // set by the frame loop while the next cell may not be entered yet
  std::vector<int> tags;  // tags of the actions started since the last reset

  // Null when the frame does not initialise a sprite.
  static SpriteSymbol* createWithSpriteFrameName(const std::string& frame, PanelGame* board);

  SpriteSymbol();
  ~SpriteSymbol() override;

  void of_reset_path();
  // The reset every stopping motion starts with: tagged actions stopped, board
  // scale, no rotation, action flags clear, tag list empty.
  void of_stop_actions();
  bool is_acting() const;

  // Per-frame fall.
  void of_fall_begin(float x, float y);
  void of_fall_retarget(float x, float y);
  bool of_fall_step(double dt);
  void of_fall_land();
  engine::FiniteTimeAction* create_land_bounce(const engine::Vec2& point);

  float do_jump(const engine::Vec2& point, float unused);
  float do_move(PanelGame* owner, float duration, const engine::Vec2& point);
  float do_move_via(float duration, const engine::Vec2& end, const engine::Vec2& via);
  float do_move_path(bool faster);
  void of_play_phisical(int row, int col, int centreRow, int centreCol, int radius);
  void of_play_pop();
  void of_play_wiggle(float duration);
  void of_play_shake();
  engine::FiniteTimeAction* create_push_action(int row, int col, int centreRow, int centreCol, int kind);
  engine::FiniteTimeAction* create_push_action_ex(int row, int col, int centreRow, int centreCol, int kind);

  // End callbacks.
  void down_end();
  void down_end_2();
  void jump_end();
  void of_push_end();
  void of_play_land_sound();
  engine::CallFunc* cf_end();
  engine::CallFunc* cf_end_2();
  engine::CallFunc* cf_push_end();
  engine::CallFunc* cf_jump_end();

 private:
  // Runs an action under a tag and records the tag.
  void of_run_tagged(engine::Action* action, int tag);
  float of_scale() const;

  // The landing bounce, built on first use and run again with new ends
  // while nothing else holds it: a candy lands many times a move.
  CandyLandBounce* land_bounce(const engine::Vec2& point);
  // A whole push (the wait, out and back, the end step); the wait depends on
  // the distance from the blast alone, so pushes are kept per distance,
  // shared by all candies and given new ends while nothing runs them: a
  // blast pushes every candy around.
  CandyPush* push_action(int distance2, float delay, const engine::Vec2& pushed, const engine::Vec2& centre) const;
  // Bounces left by candies that are gone, for new candies to take: every
  // cleared candy is replaced by a new one that lands.
  static std::vector<CandyLandBounce*>& spare_bounces();
  CandyLandBounce* landBounce_ = nullptr;  // retained
  engine::Action* wiggle_ = nullptr;  // retained
  int wiggleSwings_ = 0;
};
