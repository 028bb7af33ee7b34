// A candy's push by a blast as one action: a wait that grows with the
// distance from the blast, then out to the pushed point and back with a
// pulse of its scale, eased as one, then the end step that lets the candy be
// pushed again. It moves the candy exactly as the Sequence of a DelayTime,
// an eased Spawn of two Sequences and an end step would, frame by frame, and
// ends the push at the same moment, without the eleven actions of that tree.
#pragma once

#include <array>
#include <cstddef>

#include "engine/ActionInterval.h"
#include "engine/Types.h"
#include "game/SequenceTimes.h"

class CandyPush : public engine::ActionInterval {
 public:
  // After `delay` seconds, out to `pushed` and back to `centre`, the scale
  // pulsing from the board's `scale` to 1.05 times it and back.
  static CandyPush* create(float delay, const engine::Vec2& pushed, const engine::Vec2& centre, float scale);
  // New ends for the next run (the wait stays); only while nothing runs it.
  void setEnds(const engine::Vec2& pushed, const engine::Vec2& centre, float scale);

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float t) override;
  CandyPush* clone() const override;
  // Moves to fixed points have no undo: null.
  CandyPush* reverse() const override;

 protected:
  CandyPush() = default;

 private:
  friend SequenceTimes<3>;
  // The whole push's steps: the wait, the eased motion, the end step.
  void startStep(std::size_t i);
  void updateStep(std::size_t i, float t);
  void finishStep(std::size_t i);
  bool stopped() const { return isStopped(); }
  // The motion: the move and the pulse side by side, both as long as it.
  void updateMotion(float u);
  void stopHalves();

  // The move and the pulse: each out, a wait, back, timed alike, so one
  // set of times serves both. Neither reads what the other sets, so taking
  // their steps side by side leaves the candy as the spawn left it.
  struct HalfSteps {
    CandyPush* push;
    void startStep(std::size_t i);
    void updateStep(std::size_t i, float t);
    void finishStep(std::size_t) {}
    bool stopped() const { return push->halvesStopped_; }
  };
  SequenceTimes<3> halves_;
  bool halvesStopped_ = false;
  bool motionDone_ = false;  // both halves ended within the motion
  // Read from the candy when the way out and the way back start.
  std::array<engine::Vec2, 2> fromPosition_{};
  std::array<engine::Vec2, 2> fromScale_{};  // (x, y)
  std::array<engine::Vec2, 2> toPosition_{};
  std::array<float, 2> toScale_{};
  SequenceTimes<3> times_;
  float delay_ = 0.0f;
  float scale_ = 1.0f;
  double motionDuration_ = 0.0;
};
