// The candy sprite: its self-stepped fall and its tagged motions.
#include "game/SpriteSymbol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

#include "game/BoardEffects.h"
#include "game/CandyLandBounce.h"
#include "game/CandyPush.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

// Straight drops accelerate; diagonal and portal segments keep 800 points/s.
constexpr float kFallSpeed = 800.0f;
// The step formula uses a * t * t with no half, so a straight drop gains 500 points/s every
// second. After 0.2 s it has covered 800 * 0.2 + 250 * 0.04 = 170 points, a diagonal one 160.
constexpr float kFallAcceleration = 250.0f;
// Spare landing bounces kept: enough for the candies of a whole refill of
// the largest boards (under 2 MB when all are kept).
constexpr size_t kSpareBounces = 4096;
// Kept pushes per distance from the blast; pushes are kept for squared
// distances below kPushDistances (a reach of 9 cells at most).
constexpr size_t kKeptPushes = 64;
// One bucket per squared distance, 0 to 162: the far corner of a reach of 9 is 9 * 9 + 9 * 9 =
// 162, and the extra 1 makes that a valid index.
constexpr int kPushDistances = 2 * 9 * 9 + 1;

}  // namespace

SpriteSymbol* SpriteSymbol::createWithSpriteFrameName(const std::string& frame, PanelGame* owner) {
  auto* sprite = new (std::nothrow) SpriteSymbol();
  if (sprite == nullptr) return nullptr;
  sprite->pushAllowed = 1;
  sprite->pictureName.clear();
  sprite->symbol = -1;
  sprite->stone = 0;
  sprite->tool = 0;
  sprite->board = owner;
  if (!sprite->initWithSpriteFrameName(frame)) {
    // The new object still holds its first reference here, so this release destroys it. On success
    // autorelease() takes that reference over, and the caller has to retain the sprite or add it
    // to a parent to keep it.
    sprite->release();
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

SpriteSymbol::SpriteSymbol() { of_reset_path(); }

SpriteSymbol::~SpriteSymbol() {
  if (landBounce_ != nullptr) {
    // A count of 1 means that only this candy's reference is left. It passes to the spare list
    // together with the pointer, so nothing is released on this path; a bounce held elsewhere, or
    // one beyond the cap, just loses this candy's reference.
    if (landBounce_->getReferenceCount() == 1 && spare_bounces().size() < kSpareBounces)
      spare_bounces().push_back(landBounce_);
    else
      landBounce_->release();
  }
  if (wiggle_ != nullptr) wiggle_->release();
}

std::vector<CandyLandBounce*>& SpriteSymbol::spare_bounces() {
  // Never freed: the engine may be gone when the program ends.
  static auto* spare = new std::vector<CandyLandBounce*>();
  return *spare;
}

// Clears the path and the move and jump flags but stops no action, so it does not replace
// of_stop_actions() on a candy that is still moving.
void SpriteSymbol::of_reset_path() {
  path.clear();
  pathStart = CellPos::none();
  pathStartOffset = 0;
  moving = 0;
  moving2 = 0;
  jumping = 0;
}

float SpriteSymbol::of_scale() const { return board != nullptr ? board->scaleX : 1.0f; }

// A null action is ignored and records no tag, so callers may pass on a failed create. Each tag is
// listed once, however often its motion runs. A motion that replaces others must call
// of_stop_actions() before this, since that call empties the list.
void SpriteSymbol::of_run_tagged(Action* action, int tag) {
  if (action == nullptr) return;
  action->setTag(tag);
  runAction(action);
  if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
}

// Reaches only the actions started through of_run_tagged(). A stopped sequence never gets to its
// end callback, so the flags those callbacks would clear are cleared here; a motion therefore sets
// its own flag after this call, not before.
void SpriteSymbol::of_stop_actions() {
  for (int tag : tags) stopAllActionsByTag(tag);
  const float sy = board != nullptr ? board->scaleY : 1.0f;
  setScale(of_scale(), sy);
  setRotation(0.0f);
  moving = 0;
  moving2 = 0;
  jumping = 0;
  pushing = 0;
  tags.clear();
}

// A tag stays in the list after its action has ended, so a non-empty list proves nothing; the
// engine is asked for each tag instead.
bool SpriteSymbol::is_acting() const {
  for (int tag : tags)
    if (getActionByTag(tag) != nullptr) return true;
  return false;
}

// Start point and elapsed time are kept, so the new segment is measured from where the fall began.
// From (100, 500) to (160, 380) gives fallDx 60, fallDy 120, signs +1 and -1, and a ratio of 0.5:
// half a point sideways for each point down.
void SpriteSymbol::of_fall_retarget(float x, float y) {
  fallTarget = Vec2(x, y);
  float dx = x - fallStart.x;
  float dy = y - fallStart.y;
  signX = dx >= 0.0f ? 1.0f : -1.0f;
  signY = dy >= 0.0f ? 1.0f : -1.0f;
  fallDx = std::fabs(dx);
  fallDy = std::fabs(dy);
  // A target level with the start would divide by zero, so the ratio falls back to 1.
  ratio = fallDy == 0.0f ? 1.0f : fallDx / fallDy;
}

// The fall starts from wherever the sprite is now, not from a cell centre. The stretch has to
// follow of_stop_actions(), which puts the board scale back.
void SpriteSymbol::of_fall_begin(float x, float y) {
  of_stop_actions();
  fallStart = getPosition();
  of_fall_retarget(x, y);
  const float sy = board != nullptr ? board->scaleY : 1.0f;
  // Stretched along the fall.
  setScale(0.97f * of_scale(), 1.03f * sy);
  fallMoving = 1;
  fallTime = 0.0;
}

// Returns true once both axes have reached or passed the target. The position is worked out from
// the start and the total time, not added up per frame, so errors do not build up. While waiting
// is set the time stands still and the candy hangs where it is.
bool SpriteSymbol::of_fall_step(double dt) {
  if (waiting) dt = 0.0;
  const float t = static_cast<float>(fallTime) + static_cast<float>(dt);
  fallTime = t;
  const float a = fallDx == 0.0f ? kFallAcceleration : 0.0f;
  // Falling from y 500 to 440, t = 0.08 gives d = 64 + 1.6 = 65.6 and y = 434.4. That is 5.6
  // points past the target, so the step reports arrival; of_fall_land() then puts the candy
  // exactly on the target.
  const float d = kFallSpeed * t + a * t * t;
  const float y = fallStart.y + signY * d;
  float x = fallStart.x + signX * ratio * d;
  // Holds x on the target once it is passed. In a straight drop the ratio is 0, so x never leaves
  // the start and y alone decides the arrival.
  if ((x - fallTarget.x) * signX > 0.0f) x = fallTarget.x;
  setPosition(x, y);
  return (x - fallTarget.x) * signX >= 0.0f && (y - fallTarget.y) * signY >= 0.0f;
}

void SpriteSymbol::of_fall_land() {
  fallMoving = 0;
  setPosition(fallTarget);
  of_stop_actions();
  // Fetched after of_stop_actions(), so a landing that was still running has been stopped before
  // land_bounce() checks whether the kept bounce is free. The squash below also has to come after
  // that reset of the scale.
  FiniteTimeAction* bounce = land_bounce(fallTarget);
  const float sy = board != nullptr ? board->scaleY : 1.0f;
  setScale(0.98f * of_scale(), 1.02f * sy);
  of_run_tagged(bounce, TAG_LAND);
}

// Makes a new bounce on each call and keeps none, unlike land_bounce().
FiniteTimeAction* SpriteSymbol::create_land_bounce(const Vec2& point) {
  return CandyLandBounce::create(point, of_scale());
}

// The kept bounce with its new ends while nothing else holds it, else a new
// one that is kept from now on.
CandyLandBounce* SpriteSymbol::land_bounce(const Vec2& point) {
  // The spare's reference moves from the list to this candy, so there is no retain here.
  if (landBounce_ == nullptr && !spare_bounces().empty()) {
    landBounce_ = spare_bounces().back();
    spare_bounces().pop_back();
  }
  if (landBounce_ != nullptr && landBounce_->getReferenceCount() == 1) {
    landBounce_->setEnds(point, of_scale());
    return landBounce_;
  }
  CandyLandBounce* made = CandyLandBounce::create(point, of_scale());
  if (made == nullptr) return nullptr;
  // The candy's own reference lets the bounce outlive its run. The former one is still in use
  // elsewhere, so only this candy's hold on it is dropped; if create() fails, the former one stays
  // kept.
  made->retain();
  if (landBounce_ != nullptr) landBounce_->release();
  landBounce_ = made;
  return made;
}

float SpriteSymbol::do_jump(const Vec2& point, float) {
  const float sy = board != nullptr ? board->scaleY : 1.0f;
  setScale(of_scale(), sy);
  auto* action = Sequence::create(MoveTo::create(0.5f, point), CallFunc::create([this] { jump_end(); }));
  of_stop_actions();
  // Set after of_stop_actions(), which clears it; jump_end() clears it again when the 0.5 s move
  // is over.
  jumping = 1;
  of_run_tagged(action, TAG_JUMP);
  return 1.0f;
}

// The pulse has its own tag and lasts twice the duration. With 0.2 s the candy arrives and both
// flags clear at 0.2 s, while the pulse ends at 0.4 s, so is_acting() stays true longer than
// moving.
float SpriteSymbol::do_move(PanelGame*, float duration, const Vec2& point) {
  const float s = of_scale();
  auto* move = Sequence::create(MoveTo::create(duration, point), ScaleTo::create(0.0f, s),
                                CallFunc::create([this] { down_end(); }), CallFunc::create([this] { down_end_2(); }));
  of_stop_actions();
  moving = 1;
  moving2 = 1;
  of_run_tagged(move, TAG_MOVE);
  of_run_tagged(Sequence::create(ScaleTo::create(duration, 1.2f * s), ScaleTo::create(duration, s)), TAG_MOVE_SCALE);
  return 1.0f;
}

// Each leg takes the full duration, so the candy grows on the way to via and shrinks on the way to
// end. The flags clear only after the second leg.
float SpriteSymbol::do_move_via(float duration, const Vec2& end, const Vec2& via) {
  const float s = of_scale();
  auto* path = Sequence::create(MoveTo::create(duration, via), MoveTo::create(duration, end),
                                CallFunc::create([this] { down_end(); }), CallFunc::create([this] { down_end_2(); }));
  auto* pulse = Sequence::create(ScaleTo::create(duration, 1.2f * s), ScaleTo::create(duration, s));
  of_stop_actions();
  moving = 1;
  moving2 = 1;
  of_run_tagged(Spawn::create(path, pulse), TAG_MOVE_VIA);
  return 1.0f;
}

float SpriteSymbol::do_move_path(bool faster) {
  // Fewer than two cells leave nothing to travel; no flag is set, and the same 0.1 is returned as
  // for a started move.
  if (board == nullptr || path.size() < 2) return 0.1f;
  float speed = board->finished ? 480.0f : 436.36362f;
  // The two factors multiply: an unfinished board with both gives about 436.4 * 1.21 = 528
  // points/s.
  if (faster) speed *= 1.1f;
  if (pathStartOffset >= 1) speed *= 1.1f;
  // Every step takes the time of one row's height, so a diagonal step lasts as long as a straight
  // one.
  const float stepTime = board->cellHeight / speed;
  std::vector<FiniteTimeAction*> steps;
  const CellPos first = path.front();
  if (pathStartOffset >= 1) {
    // A new candy enters from above the first cell, hidden until it reaches the board.
    setPosition(board->of_cell_center(first.row + pathStartOffset, first.column));
    setVisible(false);
    // The entry takes one step time per row of offset, and the candy shows after half a step. With
    // an offset of 2 it is hidden for the first quarter of the entry.
    steps.push_back(Spawn::create(MoveTo::create(stepTime * static_cast<float>(pathStartOffset),
                                                 board->of_cell_center(first.row, first.column)),
                                  Sequence::create(DelayTime::create(stepTime * 0.5f), Show::create())));
  }
  // Starts at 1 because the candy is at the first cell already, or gets there by the entry step
  // above.
  for (size_t i = 1; i < path.size(); ++i)
    steps.push_back(MoveTo::create(stepTime, board->of_cell_center(path[i].row, path[i].column)));
  // The flags clear before the sound and the 0.2 s hop, so the hop plays on a candy that no longer
  // counts as moving.
  steps.push_back(CallFunc::create([this] { down_end(); }));
  steps.push_back(CallFunc::create([this] { down_end_2(); }));
  steps.push_back(CallFunc::create([this] { of_play_land_sound(); }));
  steps.push_back(JumpBy::create(0.2f, Vec2(0.0f, 0.0f), 0.1f * board->cellHeight, 1));
  if (pictureName != "move_stone1.png" && pictureName != "move_stone2.png") setScale(board->scaleX, board->scaleY);
  moving = 1;
  moving2 = 1;
  of_run_tagged(Sequence::create(steps), TAG_MOVE_PATH);
  return 0.1f;
}

void SpriteSymbol::of_play_phisical(int row, int col, int centreRow, int centreCol, int radius) {
  // A fall writes the position on each of its steps, so a falling candy takes no push.
  if (fallMoving || !pushAllowed || board == nullptr) return;
  pushAllowed = 0;
  const int dr = row - centreRow;
  const int dc = col - centreCol;
  // The reach is a square, as each axis is tested by itself. Ruling out the centre cell also keeps
  // l above 0 for the division below.
  if (radius <= 0 || (dr == 0 && dc == 0) || std::abs(dr) > radius || std::abs(dc) > radius) return;
  // The parts of a cake bomb stand still.
  if (symbol == 9 && stone >= 10 && stone <= 13) return;
  const float l = std::sqrt(static_cast<float>(dr * dr + dc * dc));
  float base = 0.12f * board->cellHeight;
  if (radius >= 2) base *= 3.0f;
  // Nearer candies are pushed farther. With a cell height of 100 a direct neighbour moves 3.6 +
  // 8.4 = 12 points at radius 1, and 21.6 + 25.2 = 46.8 at radius 2.
  const float length = (static_cast<float>(radius) + 1.0f - l) * base * 0.3f + 0.7f * base;
  const Vec2 centre = board->of_cell_center(row, col);
  const Vec2 pushed = centre + Vec2(static_cast<float>(dc), static_cast<float>(dr)) / l * length;
  CandyPush* action = push_action(dr * dr + dc * dc, 0.1f * l, pushed, centre);
  of_stop_actions();
  pushing = 1;
  of_run_tagged(action, TAG_PUSH);
}

// The wait before a push depends on the distance alone, so a kept push of
// the same distance is run with new ends.
CandyPush* SpriteSymbol::push_action(int distance2, float delay, const Vec2& pushed, const Vec2& centre) const {
  const float s = of_scale();
  // Never freed: the engine may be gone when the program ends.
  static auto* kept = new std::vector<std::vector<CandyPush*>>(kPushDistances);
  std::vector<CandyPush*>* bucket = distance2 >= 0 && distance2 < kPushDistances ? &(*kept)[distance2] : nullptr;
  if (bucket != nullptr) {
    for (CandyPush* push : *bucket) {
      // A count above 1 means that some candy is still running this push; new ends would bend that
      // candy's motion.
      if (push->getReferenceCount() != 1) continue;
      push->setEnds(pushed, centre, s);
      return push;
    }
  }
  CandyPush* made = CandyPush::create(delay, pushed, centre, s);
  // Past the cap, or outside the bucket range, the push is still returned but not retained here,
  // so it serves this one run.
  if (made != nullptr && bucket != nullptr && bucket->size() < kKeptPushes) {
    made->retain();
    bucket->push_back(made);
  }
  return made;
}

void SpriteSymbol::of_play_pop() {
  const float s = of_scale();
  auto* turn = Sequence::create(RotateTo::create(0.2f, 20.0f), RotateTo::create(0.1f, 0.0f));
  auto* pulse = Sequence::create(ScaleTo::create(0.1f, 1.3f * s), DelayTime::create(0.2f), ScaleTo::create(0.2f, s));
  of_run_tagged(Spawn::create(turn, pulse), TAG_POP);
}

void SpriteSymbol::of_play_wiggle(float duration) {
  // One swing is two turns of 0.05 s. A duration of 0.33 gives 3.3, cut to 3 swings, or 0.3 s plus
  // 0.05 s to turn back upright; very short durations still get one swing.
  const int n = std::max(1, static_cast<int>(duration * 0.5f / 0.05f));
  // Kept for the next wiggle of as many swings, as the bounce is.
  if (wiggle_ == nullptr || wiggleSwings_ != n || wiggle_->getReferenceCount() != 1) {
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < n; ++i) {
      steps.push_back(RotateTo::create(0.05f, 10.0f));
      steps.push_back(RotateTo::create(0.05f, -10.0f));
    }
    steps.push_back(RotateTo::create(0.05f, 0.0f));
    Sequence* made = Sequence::create(std::move(steps));
    if (made == nullptr) return;
    made->retain();
    if (wiggle_ != nullptr) wiggle_->release();
    wiggle_ = made;
    wiggleSwings_ = n;
  }
  of_run_tagged(wiggle_, TAG_WIGGLE);
}

void SpriteSymbol::of_play_shake() { of_run_tagged(BoardEffects::of_create_shake(0.2f, 1.0f, 1), TAG_SHAKE); }

namespace {

// Push radius of a clear kind (cells), 0 for none.
int push_radius(int kind) {
  switch (kind) {
    case 12:
    case 24:
      return 9;
    case 26:
    case 4:
    case 7:
    case 8:
      return 2;
    case 6:
      return 3;
    case 25:
    case 1:
    case 2:
    case 3:
    case 5:
    case 9:
      return 1;
    // Both builders below answer a radius of 0 with a 0.01 s delay, so their callers get an action
    // for unlisted kinds too.
    default:
      return 0;
  }
}

}  // namespace

FiniteTimeAction* SpriteSymbol::create_push_action(int row, int col, int centreRow, int centreCol, int kind) {
  const int radius = push_radius(kind);
  const int dr = row - centreRow;
  const int dc = col - centreCol;
  const float l = std::sqrt(static_cast<float>(dr * dr + dc * dc));
  const float cellHeight = board != nullptr ? board->cellHeight : 0.0f;
  const float length = (static_cast<float>(radius) + 1.0f - l) * cellHeight * 0.5f;
  // Within the square, a corner can lie farther off than radius + 1: at radius 3 it is 4.24 cells
  // away, the length turns negative and the push would point inwards, so it becomes the short
  // delay.
  if (radius == 0 || l == 0.0f || std::abs(dr) > radius || std::abs(dc) > radius || length <= 0.0f || board == nullptr)
    return DelayTime::create(0.01f);
  const Vec2 centre = board->of_cell_center(row, col);
  const Vec2 pushed = centre + Vec2(static_cast<float>(dc), static_cast<float>(dr)) / l * length;
  return Sequence::create(EaseSineOut::create(MoveTo::create(0.15f, pushed)),
                          EaseSineIn::create(MoveTo::create(0.3f, centre)));
}

FiniteTimeAction* SpriteSymbol::create_push_action_ex(int row, int col, int centreRow, int centreCol, int kind) {
  const int radius = push_radius(kind);
  const int dr = row - centreRow;
  const int dc = col - centreCol;
  const float l = std::sqrt(static_cast<float>(dr * dr + dc * dc));
  if (board == nullptr || radius == 0 || l == 0.0f || std::abs(dr) > radius || std::abs(dc) > radius)
    return DelayTime::create(0.01f);
  const float s = of_scale();
  const float length = (static_cast<float>(radius) + 1.0f - l) * board->cellHeight * 0.3f;
  const Vec2 centre = board->of_cell_center(row, col);
  const Vec2 pushed = centre + Vec2(static_cast<float>(dc), static_cast<float>(dr)) / l * length;
  // The candy leans by the side of the blast it is on; one in the same column leans as those to
  // the right do.
  const float turn = dc >= 0 ? 8.0f : -8.0f;
  auto* out = Spawn::create(MoveTo::create(0.12f, pushed), ScaleTo::create(0.12f, 1.08f * s),
                            RotateTo::create(0.12f, turn));
  auto* back = Spawn::create(MoveTo::create(0.12f, centre), ScaleTo::create(0.12f, s), RotateTo::create(0.12f, 0.0f));
  // The wait grows by 0.05 s per cell of distance, so the push spreads outwards. The casts give
  // both arms of the choice one common type.
  return Sequence::create(DelayTime::create(0.05f * l), EaseSineOut::create(out), DelayTime::create(0.04f),
                          kind == 12 || kind == 24 ? static_cast<ActionInterval*>(EaseBounceOut::create(back))
                                                   : static_cast<ActionInterval*>(EaseSineInOut::create(back)));
}

void SpriteSymbol::down_end() { moving = 0; }

void SpriteSymbol::down_end_2() { moving2 = 0; }

void SpriteSymbol::jump_end() { jumping = 0; }

// PushEnd calls this on its target as the push's last step. Until then of_play_phisical() turns
// further pushes away.
void SpriteSymbol::of_push_end() {
  pushing = 0;
  pushAllowed = 1;
}

void SpriteSymbol::of_play_land_sound() {
  if (g != nullptr) g->play_sound("ttllxx_sfx/sound_land.mp3");
}

// This action and the three below hold a bare pointer to the candy and do not keep it alive, so
// they must not run once it is gone.
CallFunc* SpriteSymbol::cf_end() { return CallFunc::create([this] { down_end(); }); }

CallFunc* SpriteSymbol::cf_end_2() { return CallFunc::create([this] { down_end_2(); }); }

CallFunc* SpriteSymbol::cf_push_end() { return CallFunc::create([this] { of_push_end(); }); }

CallFunc* SpriteSymbol::cf_jump_end() { return CallFunc::create([this] { jump_end(); }); }
