// A skeleton on screen: a skin and tracks of named animations, each track
// with a current entry and a queue, advancing on the director's clock.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class SkeletonData;

class SkeletonAnimation : public Node {
 public:
  struct TrackEntry {
    int trackIndex = 0;
    std::string animation;
    float duration = 0;  // seconds of one pass
    bool loop = false;
    float delay = 0;
    // Seconds played (negative while a delay runs).
    float trackTime = 0;
    // Track time of the previous entry at which this one starts (queued).
    float startAt = 0;
    int completedPasses = 0;
    bool isComplete() const { return completedPasses > 0; }
  };
  using Listener = std::function<void(TrackEntry*)>;

  // Null when the skeleton file is missing or malformed (logged). The atlas
  // is recorded, not read: nothing is drawn.
  static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile,
                                               const std::string& atlasFile, float scale = 1.0f);
  static SkeletonAnimation* createWithBinaryFile(const std::string& skeletonFile,
                                                 const std::string& atlasFile, float scale = 1.0f);
  static SkeletonAnimation* createWithFile(const std::string& skeletonFile,
                                           const std::string& atlasFile, float scale = 1.0f);
  // Shares loaded data; with ownsData the caller's reference passes to the node.
  static SkeletonAnimation* createWithData(SkeletonData* data, bool ownsData = false);
  bool initWithData(SkeletonData* data, bool ownsData);
  ~SkeletonAnimation() override;

  SkeletonData* getSkeletonData() const { return data_; }

  // False (and the skin kept) for an unknown skin.
  bool setSkin(const std::string& name);
  const std::string& getSkin() const { return skin_; }

  // Starts an animation now, dropping what the track had queued; null (and
  // nothing changes) for an unknown name.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  // Queues one after the track's last entry (see docs/assets.md for delays).
  TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  TrackEntry* getCurrent(int track = 0) const;
  // "" when the track plays nothing.
  std::string getCurrentAnimationName(int track = 0) const;
  size_t getQueuedCount(int track = 0) const;
  // The animations queued after the current one, next first.
  std::vector<std::string> getQueuedAnimationNames(int track = 0) const;
  void clearTracks();
  void clearTrack(int track = 0);

  bool hasAnimation(const std::string& name) const;
  // Seconds; -1 for an unknown animation.
  float getAnimationDuration(const std::string& name) const;

  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }
  void setMix(const std::string& from, const std::string& to, float duration);
  float getMix(const std::string& from, const std::string& to) const;
  void setToSetupPose() {}
  void setBonesToSetupPose() {}
  void setSlotsToSetupPose() {}

  void setStartListener(const Listener& listener) { startListener_ = listener; }
  // Each time an entry reaches the end of its animation (every pass of a loop).
  void setCompleteListener(const Listener& listener) { completeListener_ = listener; }
  // When an entry is replaced or cleared.
  void setEndListener(const Listener& listener) { endListener_ = listener; }

  void update(float dt) override;

 protected:
  SkeletonAnimation() = default;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  std::shared_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loop, float delay);
  void fire(const Listener& listener, const std::shared_ptr<TrackEntry>& entry);
  void advanceTrack(int index, float dt);
  void advanceTrackAt(std::map<int, Track>::iterator found, float dt);

  SkeletonData* data_ = nullptr;
  std::string skin_ = "default";
  float timeScale_ = 1.0f;
  std::map<int, Track> tracks_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
  Listener startListener_;
  Listener completeListener_;
  Listener endListener_;
};

}  // namespace engine
