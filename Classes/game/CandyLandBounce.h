// A candy's landing bounce as one action: five squash-and-stretch steps, each
// scaling the candy and moving it about its landing point, the first eased
// out, the second in and out. It moves the candy exactly as a Sequence of
// five eased Spawns of a ScaleTo and a MoveTo does, frame by frame, without
// the eighteen actions such a tree takes to build and to step.
#pragma once

#include <array>
#include <cstddef>

#include "engine/ActionInterval.h"
#include "engine/Types.h"
#include "game/SequenceTimes.h"

class CandyLandBounce : public engine::ActionInterval {
 public:
  static constexpr std::size_t kSteps = 5;

  // Landing on `point` on a board drawn at `scale`.
  static CandyLandBounce* create(const engine::Vec2& point, float scale);
  // New ends for the next run; only while nothing runs it.
  void setEnds(const engine::Vec2& point, float scale);

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float t) override;
  CandyLandBounce* clone() const override;
  // Moves to fixed points have no undo: null.
  CandyLandBounce* reverse() const override;

 protected:
  CandyLandBounce() = default;

 private:
  friend SequenceTimes<kSteps>;
  // The steps, as the sequence drives them.
  void startStep(std::size_t i);
  void updateStep(std::size_t i, float t);
  // The step's frame, kept inline for the frames inside one step.
  [[gnu::always_inline]] void stepAt(std::size_t i, float t);
  void finishStep(std::size_t) {}
  bool stopped() const { return isStopped(); }

  struct Step {
    float endScaleX = 0.0f;
    float endScaleY = 0.0f;
    engine::Vec2 endPosition;
    // Read from the candy when the step starts.
    float startScaleX = 0.0f;
    float startScaleY = 0.0f;
    engine::Vec2 startPosition;
    bool done = false;  // both halves have ended
  };
  // Both halves of a step at its local time, scale first as the spawn did.
  void apply(const Step& step, float t);
  std::array<Step, kSteps> steps_{};
  SequenceTimes<kSteps> times_;
  engine::Vec2 point_;
  float scale_ = 1.0f;
};
