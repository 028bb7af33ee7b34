// Frame stepping of scene-file timelines.
#include "engine/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Accumulated frame times land a hair below whole frames.
constexpr double kFrameSlack = 1e-4;

// Whole frames in `elapsed` seconds: floor, by truncation where that is the
// same (at or above 0), which costs less than floor every step.
int framesIn(double elapsed) {
  const double frames = elapsed * Timeline::FRAMES_PER_SECOND + kFrameSlack;
  if (frames >= 0.0 && frames < 2147483647.0) return static_cast<int>(frames);
  return static_cast<int>(std::floor(frames));
}
}  // namespace

Timeline* Timeline::create() {
  Timeline* timeline = new (std::nothrow) Timeline();
  if (timeline) timeline->autorelease();
  return timeline;
}

Timeline* Timeline::getTimeline(const Node* node) {
  if (!node) return nullptr;
  std::vector<Action*> actions = Director::getInstance()->getActionManager()->getActionsOfTarget(node);
  for (auto it = actions.rbegin(); it != actions.rend(); ++it)
    if (auto* timeline = dynamic_cast<Timeline*>(*it)) return timeline;
  return nullptr;
}

Timeline* Timeline::getRunningTimeline(const Node* node) {
  Timeline* timeline = getTimeline(node);
  return timeline && !timeline->isIdle() ? timeline : nullptr;
}

// Two timelines on one node would fight over its frames.
void Timeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  ActionManager* manager = Director::getInstance()->getActionManager();
  for (Action* other : manager->getActionsOfTarget(target))
    if (other != this && dynamic_cast<Timeline*>(other)) manager->removeAction(other);
}

void Timeline::setDuration(int frames) {
  duration_ = std::max(0, frames);
  start_ = clampFrame(start_);
  end_ = clampFrame(end_);
  current_ = clampFrame(current_);
}

void Timeline::addRange(const std::string& name, int start, int end) {
  ranges_[name] = Range{start, end};
}

void Timeline::addEvent(int frame, const std::string& name) {
  events_.push_back(Event{frame, name});
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
}

int Timeline::clampFrame(int frame) const { return std::clamp(frame, 0, duration_); }

void Timeline::gotoFrameAndPlay(int start) { gotoFrameAndPlay(start, duration_, true); }

void Timeline::gotoFrameAndPlay(int start, bool loop) { gotoFrameAndPlay(start, duration_, loop); }

void Timeline::gotoFrameAndPlay(int start, int end, bool loop) {
  start_ = clampFrame(start);
  end_ = std::max(start_, clampFrame(end));
  current_ = start_;
  firedThrough_ = start_ - 1;
  elapsed_ = 0.0;
  loop_ = loop;
  setPlaying(true);
  finished_ = false;
  ++generation_;
}

bool Timeline::play(const std::string& rangeName, bool loop) {
  auto it = ranges_.find(rangeName);
  if (it == ranges_.end()) {
    log("Timeline: no range named %s", rangeName.c_str());
    return false;
  }
  gotoFrameAndPlay(it->second.start, it->second.end, loop);
  return true;
}

void Timeline::gotoFrameAndPause(int frame) {
  current_ = clampFrame(frame);
  firedThrough_ = current_;
  elapsed_ = 0.0;
  setPlaying(false);
  finished_ = false;
  ++generation_;
}

void Timeline::pause() { setPlaying(false); }

void Timeline::resume() {
  if (current_ < end_ || loop_) setPlaying(true);
}

void Timeline::fireEvents(int from, int frame) {
  unsigned generation = generation_;
  std::vector<Event> due;
  for (const Event& e : events_)
    if (e.frame > from && e.frame <= frame) due.push_back(e);
  for (const Event& e : due) {
    auto callback = frameEvent_;
    callback(e.name, e.frame);
    if (generation != generation_ || !frameEvent_) return;
  }
}

void Timeline::step(float dt) {
  if (!playing_) return;
  elapsed_ += static_cast<double>(dt) * speed_;
  // Most steps land short of the end with no event callback: nothing else
  // can run, so the frame is all there is to set.
  if (!frameEvent_) {
    const int reached = start_ + framesIn(elapsed_);
    if (reached < end_) {
      current_ = reached;
      if (reached > firedThrough_) firedThrough_ = reached;
      return;
    }
  }
  reachFrames();
}

void Timeline::reachFrames() {
  // A callback may remove the node and with it the last other reference.
  retain();
  unsigned generation = generation_;
  while (playing_ && generation == generation_) {
    int reached = start_ + framesIn(elapsed_);
    if (reached < end_) {
      current_ = reached;
      fireEventsThrough(reached);
      break;
    }
    current_ = end_;
    fireEventsThrough(end_);
    if (generation != generation_) break;
    bool loop = loop_;
    if (!loop) {
      setPlaying(false);
      finished_ = true;
    }
    if (lastFrame_) {
      auto callback = lastFrame_;
      callback();
    }
    if (!loop || generation != generation_ || !playing_) break;
    int span = end_ - start_;
    if (span <= 0) {
      // A looped range of one frame reaches its end once a step.
      elapsed_ = 0.0;
      firedThrough_ = start_ - 1;
      break;
    }
    elapsed_ -= static_cast<double>(span) / FRAMES_PER_SECOND;
    current_ = start_;
    firedThrough_ = start_ - 1;
  }
  release();
}

Timeline* Timeline::clone() const {
  Timeline* copy = Timeline::create();
  if (!copy) return nullptr;
  copy->duration_ = duration_;
  copy->speed_ = speed_;
  copy->ranges_ = ranges_;
  copy->events_ = events_;
  copy->lastFrame_ = lastFrame_;
  copy->frameEvent_ = frameEvent_;
  return copy;
}

}  // namespace engine
