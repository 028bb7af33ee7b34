// A scene file's timeline as an action: frames at 60 a second, played once or
// looped over a range, paused on a frame, with last-frame and event callbacks.
// A node runs one timeline at a time: a timeline started on it stops the one
// before. A single play that reached its end holds that frame and leaves the
// running list (it stays on the node, idle, until played again or removed);
// a looped, paused or not yet played one keeps running.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Action.h"

namespace engine {

class Timeline : public Action {
 public:
  static constexpr int FRAMES_PER_SECOND = 60;

  struct Range {
    int start = 0;
    int end = 0;
  };
  struct Event {
    int frame = 0;
    std::string name;
  };

  // An empty timeline of length 0.
  static Timeline* create();
  // The timeline running on the node (the newest), or null; one whose
  // single play has ended does not count.
  static Timeline* getRunningTimeline(const Node* node);
  // The newest timeline on the node, ended or not, or null.
  static Timeline* getTimeline(const Node* node);

  // Length in frames; the last frame is `duration`.
  void setDuration(int frames);
  int getDuration() const { return duration_; }
  void setTimeSpeed(float speed) { speed_ = speed > 0 ? speed : speed_; }
  float getTimeSpeed() const { return speed_; }

  void addRange(const std::string& name, int start, int end);
  bool hasRange(const std::string& name) const { return ranges_.count(name) != 0; }
  const std::map<std::string, Range>& getRanges() const { return ranges_; }
  void addEvent(int frame, const std::string& name);
  const std::vector<Event>& getEvents() const { return events_; }

  // Plays from start to the last frame; the one-argument form loops.
  void gotoFrameAndPlay(int start);
  void gotoFrameAndPlay(int start, bool loop);
  void gotoFrameAndPlay(int start, int end, bool loop);
  // Plays a named range; false (and nothing changes) for an unknown name.
  bool play(const std::string& rangeName, bool loop);
  void gotoFrameAndPause(int frame);
  void pause();
  void resume();
  bool isPlaying() const { return playing_; }
  bool isLooping() const { return loop_; }

  int getCurrentFrame() const { return current_; }
  int getStartFrame() const { return start_; }
  int getEndFrame() const { return end_; }

  // Runs each time the end frame of the play is reached.
  void setLastFrameCallFunc(std::function<void()> callback) { lastFrame_ = std::move(callback); }
  void clearLastFrameCallFunc() { lastFrame_ = nullptr; }
  // Runs for each event whose frame is reached (name, frame).
  void setFrameEventCallFunc(std::function<void(const std::string&, int)> callback) {
    frameEvent_ = std::move(callback);
  }
  void clearFrameEventCallFunc() { frameEvent_ = nullptr; }

  bool isDone() const final { return false; }
  // True once a single play has reached its end.
  bool isIdle() const override { return finished_ && !playing_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  Timeline* clone() const override;
  Timeline* reverse() const override { return nullptr; }

 protected:
  Timeline() {
    resting_ = true;
    endless_ = true;
  }
  // A timeline not playing steps to no effect: the manager passes it by.
  void setPlaying(bool on) {
    playing_ = on;
    resting_ = !on;
  }

 private:
  int clampFrame(int frame) const;
  // Nearly every step reaches a new frame and fires nothing: that test is
  // inline, the firing is not.
  void fireEventsThrough(int frame) {
    if (frame <= firedThrough_) return;
    const int from = firedThrough_;
    firedThrough_ = frame;
    if (frameEvent_) fireEvents(from, frame);
  }
  void fireEvents(int from, int frame);
  // The rest of a step that may fire events, reach the end or loop.
  void reachFrames();

  int duration_ = 0;
  float speed_ = 1.0f;
  std::map<std::string, Range> ranges_;
  std::vector<Event> events_;

  int start_ = 0;
  int end_ = 0;
  int current_ = 0;
  int firedThrough_ = -1;
  double elapsed_ = 0.0;
  bool playing_ = false;
  bool loop_ = false;
  bool finished_ = false;
  // Changes with every goto or play, so a step notices a callback that
  // restarted the timeline.
  unsigned generation_ = 0;

  std::function<void()> lastFrame_;
  std::function<void(const std::string&, int)> frameEvent_;
};

}  // namespace engine
