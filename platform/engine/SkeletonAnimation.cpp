// Skeleton animation tracks.
#include "engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/SkeletonData.h"

namespace engine {

namespace {
// Enough for any real queue; stops a listener that re-queues zero-length
// animations from spinning for ever inside one frame.
constexpr int kMaxTransitionsPerStep = 64;
// An animation shorter than this plays as a zero-length one: it completes
// once a step instead of counting passes far below a frame.
constexpr float kTinyDuration = 1e-4f;
// A long step over a short loop tells its listener about this many passes
// at most; the rest are counted without a call.
constexpr int kMaxCompletesPerStep = 8;
// Lets a pass that ends on a frame boundary count in that frame.
constexpr double kPassSlack = 1e-5;

// floor(x), by truncation where that is the same (at or above 0 and within
// an int), which costs less than floor every step.
double wholePasses(double x) {
  if (x >= 0.0 && x < 2147483647.0) return static_cast<double>(static_cast<int>(x));
  return std::floor(x);
}
}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale) {
  SkeletonData* data = SkeletonData::createFromFile(skeletonFile, atlasFile, scale);
  if (!data) return nullptr;
  return createWithData(data, true);
}

SkeletonAnimation* SkeletonAnimation::createWithBinaryFile(const std::string& skeletonFile,
                                                           const std::string& atlasFile,
                                                           float scale) {
  return createWithJsonFile(skeletonFile, atlasFile, scale);
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile,
                                                     const std::string& atlasFile, float scale) {
  return createWithJsonFile(skeletonFile, atlasFile, scale);
}

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data, bool ownsData) {
  if (!data) return nullptr;
  SkeletonAnimation* node = new (std::nothrow) SkeletonAnimation();
  if (node && node->initWithData(data, ownsData)) {
    node->autorelease();
    return node;
  }
  delete node;
  if (ownsData) data->release();
  return nullptr;
}

bool SkeletonAnimation::initWithData(SkeletonData* data, bool ownsData) {
  if (!data || !Node::init()) return false;
  if (!ownsData) data->retain();
  data_ = data;
  setContentSize(data->getSize());
  scheduleUpdate();
  return true;
}

SkeletonAnimation::~SkeletonAnimation() {
  if (data_) data_->release();
}

bool SkeletonAnimation::setSkin(const std::string& name) {
  if (!data_->hasSkin(name)) {
    log("SkeletonAnimation: no skin %s in %s", name.c_str(), data_->getFile().c_str());
    return false;
  }
  skin_ = name;
  return true;
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const { return data_->hasAnimation(name); }

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
  return data_->getDuration(name);
}

std::shared_ptr<SkeletonAnimation::TrackEntry> SkeletonAnimation::makeEntry(
    int track, const std::string& name, bool loop, float delay) {
  if (!data_->hasAnimation(name)) {
    log("SkeletonAnimation: no animation %s in %s", name.c_str(), data_->getFile().c_str());
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->trackIndex = track;
  entry->animation = name;
  entry->duration = data_->getDuration(name);
  entry->loop = loop;
  entry->delay = delay;
  return entry;
}

void SkeletonAnimation::fire(const Listener& listener, const std::shared_ptr<TrackEntry>& entry) {
  if (!listener || !entry) return;
  // The listener may replace the entry or remove this node.
  std::shared_ptr<TrackEntry> hold = entry;
  Listener call = listener;
  retain();
  call(hold.get());
  release();
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name,
                                                               bool loop) {
  auto entry = makeEntry(track, name, loop, 0);
  if (!entry) return nullptr;
  Track& t = tracks_[track];
  std::shared_ptr<TrackEntry> old = std::move(t.current);
  t.queue.clear();
  t.current = entry;
  if (old) fire(endListener_, old);
  fire(startListener_, entry);
  return entry.get();
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name,
                                                               bool loop, float delay) {
  auto entry = makeEntry(track, name, loop, delay);
  if (!entry) return nullptr;
  Track& t = tracks_[track];
  std::shared_ptr<TrackEntry> last = !t.queue.empty() ? t.queue.back() : t.current;
  if (!last) {
    // Nothing to wait for: it starts now, after its own delay.
    entry->trackTime = delay > 0 ? -delay : 0;
    t.current = entry;
    fire(startListener_, entry);
    return entry.get();
  }
  entry->startAt = delay > 0 ? delay : std::max(0.0f, last->duration + delay);
  t.queue.push_back(entry);
  return entry.get();
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::getCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : it->second.current.get();
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
  TrackEntry* entry = getCurrent(track);
  return entry ? entry->animation : std::string();
}

std::vector<std::string> SkeletonAnimation::getQueuedAnimationNames(int track) const {
  std::vector<std::string> names;
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return names;
  for (const auto& entry : it->second.queue) names.push_back(entry->animation);
  return names;
}

size_t SkeletonAnimation::getQueuedCount(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? 0 : it->second.queue.size();
}

void SkeletonAnimation::clearTrack(int track) {
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return;
  std::shared_ptr<TrackEntry> old = std::move(it->second.current);
  tracks_.erase(it);
  if (old) fire(endListener_, old);
}

void SkeletonAnimation::clearTracks() {
  std::vector<int> indexes;
  for (const auto& entry : tracks_) indexes.push_back(entry.first);
  for (int index : indexes) clearTrack(index);
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
  mixes_[{from, to}] = duration;
}

float SkeletonAnimation::getMix(const std::string& from, const std::string& to) const {
  auto it = mixes_.find({from, to});
  return it == mixes_.end() ? 0.0f : it->second;
}

void SkeletonAnimation::update(float dt) {
  float scaled = dt * timeScale_;
  retain();
  // The tracks there were when the step began; nearly always a single one,
  // stepped without making a list every frame.
  if (tracks_.size() == 1) {
    advanceTrackAt(tracks_.begin(), scaled);
  } else if (!tracks_.empty()) {
    std::vector<int> indexes;
    for (const auto& entry : tracks_) indexes.push_back(entry.first);
    for (int index : indexes) advanceTrack(index, scaled);
  }
  release();
}

void SkeletonAnimation::advanceTrack(int index, float dt) {
  auto found = tracks_.find(index);
  if (found != tracks_.end()) advanceTrackAt(found, dt);
}

void SkeletonAnimation::advanceTrackAt(std::map<int, Track>::iterator found, float dt) {
  if (!found->second.current) return;
  const int index = found->first;
  TrackEntry* playing = found->second.current.get();
  playing->trackTime += dt;
  // Most steps only play on: no pass completes and nothing is queued, so no
  // listener runs and the entry needs no holding.
  if (found->second.queue.empty()) {
    if (playing->trackTime < 0) return;
    if (playing->duration < kTinyDuration) {
      if (!(playing->completedPasses == 0 || (playing->loop && dt > 0))) return;
    } else {
      double reached = wholePasses((static_cast<double>(playing->trackTime) + kPassSlack) / playing->duration);
      if (!playing->loop) reached = std::min(reached, 1.0);
      reached = std::min(reached, static_cast<double>(std::numeric_limits<int>::max()));
      if (static_cast<int>(reached) - playing->completedPasses <= 0) return;
    }
  }
  std::shared_ptr<TrackEntry> current = found->second.current;
  for (int guard = 0; guard < kMaxTransitionsPerStep; ++guard) {
    // Passes completed during this step.
    if (current->trackTime >= 0) {
      bool changed = false;
      if (current->duration < kTinyDuration) {
        // A zero-length loop completes once a step, never more.
        bool due = current->completedPasses == 0 || (current->loop && dt > 0);
        if (due) {
          ++current->completedPasses;
          fire(completeListener_, current);
          auto again = tracks_.find(index);
          changed = again == tracks_.end() || again->second.current != current;
        }
      } else {
        // Passes are counted, not stepped through one by one.
        double reached = wholePasses((static_cast<double>(current->trackTime) + kPassSlack) / current->duration);
        if (!current->loop) reached = std::min(reached, 1.0);
        reached = std::min(reached, static_cast<double>(std::numeric_limits<int>::max()));
        const int total = static_cast<int>(reached);
        const int calls = std::min(total - current->completedPasses, kMaxCompletesPerStep);
        for (int i = 0; i < calls; ++i) {
          // The last call of the step carries the whole count.
          current->completedPasses = i + 1 == calls ? total : current->completedPasses + 1;
          fire(completeListener_, current);
          auto again = tracks_.find(index);
          if (again == tracks_.end() || again->second.current != current) {
            changed = true;
            break;
          }
        }
      }
      if (changed) return;  // a listener chose what plays next
    }
    // The next queued entry, once its start time has come.
    auto it = tracks_.find(index);
    if (it == tracks_.end() || it->second.queue.empty()) return;
    std::shared_ptr<TrackEntry> next = it->second.queue.front();
    if (current->trackTime < next->startAt - 1e-5f) return;
    float leftover = current->trackTime - next->startAt;
    it->second.queue.pop_front();
    it->second.current = next;
    next->trackTime = leftover;
    fire(endListener_, current);
    fire(startListener_, next);
    auto again = tracks_.find(index);
    if (again == tracks_.end() || again->second.current != next) return;
    current = next;
    dt = 0;
  }
}

}  // namespace engine
