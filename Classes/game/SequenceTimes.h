// The timing of steps run one after another, kept the way the engine's
// Sequence keeps it, for the one-object candy motions: each step starts and
// ends on the same frame, at the same time within it, with the same local
// time as in a Sequence of separate actions, so the candy moves exactly as
// it did when its motions were built from such sequences.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/ActionInterval.h"

// `Steps` gives startStep(i), updateStep(i, t), finishStep(i) (a step's
// stop) and stopped() (whether the action these times belong to was stopped,
// which a step's callback may do).
template <std::size_t N>
class SequenceTimes {
 public:
  // The steps' durations as their actions hold them (negative ones as 0);
  // returns the whole duration, summed as a Sequence sums it.
  float init(const std::array<float, N>& durations) {
    double total = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
      const float d = std::max(durations[i], 0.0f);
      // Starts at float precision, as the durations they add up.
      const double start = static_cast<float>(total);
      children_[i] = Child{start, d, start + d, false, false, 0};
      total += d;
    }
    duration_ = std::max(static_cast<float>(total), 0.0f);
    for (Child& c : children_) {
      c.endsWithUs = c.end + kEps >= duration_;
      c.startsAtEnd = c.start + kEps >= duration_;
    }
    return duration_;
  }

  float duration() const { return duration_; }
  // When step `i` starts, in the whole's seconds.
  double start(std::size_t i) const { return children_[i].start; }

  // Nothing started: the state a run begins with.
  void restart() {
    for (Child& c : children_) c.state = 0;
    finished_ = 0;
  }

  // The running steps stopped.
  template <typename Steps>
  void stop(Steps& steps) {
    for (std::size_t i = 0; i < N; ++i) {
      if (children_[i].state == 1) {
        children_[i].state = 2;
        steps.finishStep(i);
      }
    }
  }

  template <typename Steps>
  void update(float t, Steps& steps) {
    if (!(t < 1.0f)) {
      updateAtEndOrOver(t, steps);
      return;
    }
    std::size_t i = 0;
    float local = 0.0f;
    if (within(t, steps.stopped(), i, local)) {
      steps.updateStep(i, local);
      return;
    }
    const double now = static_cast<double>(t) * duration_;
    updateBeforeEnd(now, now + kEps, steps);
  }

  // A frame inside the running step, starting and ending none: all update()
  // does with it is that step's updateStep(i, local). `stopped` as the
  // steps' stopped().
  bool within(float t, bool stopped, std::size_t& i, float& local) const {
    if (!(t < 1.0f) || finished_ >= N || stopped) return false;
    const double now = static_cast<double>(t) * duration_;
    const double late = now + kEps;
    const Child& child = children_[finished_];
    if (!(child.state == 1 && late >= child.start && late < child.end)) return false;
    i = finished_;
    local = localTime(now, child.start, child.duration);
    return true;
  }

 private:
  static constexpr double kEps = engine::ActionInterval::TIME_EPSILON;

  struct Child {
    double start;
    double duration;
    double end;
    bool endsWithUs;
    bool startsAtEnd;
    unsigned char state;  // 0 not started, 1 running, 2 finished
  };

  static float localTime(double now, double start, double duration) {
    if (duration <= 0.0) return 1.0f;
    const double t = (now - start) / duration;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
  }

  // A step's last update, after which it is done. False when that update
  // stopped the whole: nothing more may run.
  template <typename Steps>
  bool endStep(std::size_t i, Child& child, Steps& steps) {
    steps.updateStep(i, 1.0f);
    if (steps.stopped()) return false;
    child.state = 2;
    if (i == finished_) ++finished_;
    steps.finishStep(i);
    return true;
  }

  template <typename Steps>
  void updateBeforeEnd(double now, double late, Steps& steps) {
    for (std::size_t i = finished_; i < N; ++i) {
      if (steps.stopped()) return;
      Child& child = children_[i];
      if (child.state == 2) continue;
      if (late < child.start) break;
      if (child.state == 0) {
        child.state = 1;
        steps.startStep(i);
      }
      if (late >= child.end) {
        if (!endStep(i, child, steps)) return;
      } else {
        steps.updateStep(i, localTime(now, child.start, child.duration));
        break;
      }
    }
  }

  // Exactly 1 is the end; beyond 1 an easing overshoots: the step that ends
  // with the whole overshoots too, and a step that starts at its end waits.
  template <typename Steps>
  void updateAtEndOrOver(float t, Steps& steps) {
    const bool atEnd = t == 1.0f;
    const bool over = t > 1.0f;
    const double now = atEnd ? duration_ : static_cast<double>(t) * duration_;
    const double late = now + kEps;
    for (std::size_t i = finished_; i < N; ++i) {
      if (steps.stopped()) return;
      Child& child = children_[i];
      if (child.state == 2) continue;
      if (!atEnd && late < child.start) break;
      if (over && child.endsWithUs && child.startsAtEnd) break;
      if (child.state == 0) {
        child.state = 1;
        steps.startStep(i);
      }
      if (atEnd || (late >= child.end && !(over && child.endsWithUs))) {
        if (!endStep(i, child, steps)) return;
      } else {
        const double d = child.duration;
        steps.updateStep(i, over && child.endsWithUs ? static_cast<float>((now - child.start) / d)
                                                 : localTime(now, child.start, d));
        break;
      }
    }
  }

  std::array<Child, N> children_{};
  std::size_t finished_ = 0;
  float duration_ = 0.0f;
};
