// The headless audio: a record of every call with the clock time.
#include "engine/Audio.h"

#include "engine/Director.h"

namespace engine {

// Plays no sound: the play, stop, pause, preload and volume calls change a few state fields and
// append an entry to one list, which calls and countCalls read back. Each of these methods takes
// the mutex for its whole body, so a state change and its entry appear together to other threads
// using them.
Audio* Audio::getInstance() {
  static Audio audio;
  return &audio;
}

void Audio::resetForTest() {
  Audio* a = getInstance();
  std::lock_guard<std::mutex> lock(a->mutex_);
  a->calls_.clear();
  a->music_.clear();
  a->musicPlaying_ = false;
  a->musicPaused_ = false;
  a->musicVolume_ = 1.0f;
  a->effectsVolume_ = 1.0f;
  a->nextEffectId_ = 1;
}

// The caller must already hold mutex_, which is not recursive, so no lock is taken here. The time
// is 0 when there is no director; asking only for an existing one keeps a recording from creating
// it.
void Audio::record(const std::string& op, const std::string& file, bool loop, unsigned int id) {
  AudioCall call;
  Director* d = Director::getInstanceIfExists();
  call.time = d ? d->now() : 0.0;
  call.op = op;
  call.file = file;
  call.loop = loop;
  call.id = id;
  calls_.push_back(std::move(call));
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  music_ = file;
  musicPlaying_ = true;
  musicPaused_ = false;
  record("playBackgroundMusic", file, loop);
}

void Audio::stopBackgroundMusic(bool) {
  std::lock_guard<std::mutex> lock(mutex_);
  musicPlaying_ = false;
  musicPaused_ = false;
  // The name in music_ outlives the stop, so this entry and those of a later pause or resume still
  // tell which track was last played.
  record("stopBackgroundMusic", music_);
}

void Audio::pauseBackgroundMusic() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Pausing while nothing plays leaves the flag clear, yet the call is still recorded.
  if (musicPlaying_) musicPaused_ = true;
  record("pauseBackgroundMusic", music_);
}

void Audio::resumeBackgroundMusic() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only the pause is lifted: after a stop, musicPlaying_ stays false and a resume does not start
  // the music again.
  musicPaused_ = false;
  record("resumeBackgroundMusic", music_);
}

bool Audio::isBackgroundMusicPlaying() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return musicPlaying_ && !musicPaused_;
}

void Audio::preloadBackgroundMusic(const std::string& file) {
  std::lock_guard<std::mutex> lock(mutex_);
  record("preloadBackgroundMusic", file);
}

void Audio::setBackgroundMusicVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  musicVolume_ = volume;
  record("setBackgroundMusicVolume", "");
}

unsigned int Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  std::lock_guard<std::mutex> lock(mutex_);
  unsigned int id = nextEffectId_++;
  // When the unsigned counter wraps round to 0 it moves on to 1, since 0 marks entries that have
  // no effect id.
  if (nextEffectId_ == 0) nextEffectId_ = 1;
  record("playEffect", file, loop, id);
  // The entry just appended is still the last one because the lock is held; record itself takes no
  // pitch, pan or gain.
  calls_.back().pitch = pitch;
  calls_.back().pan = pan;
  calls_.back().gain = gain;
  return id;
}

void Audio::stopEffect(unsigned int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string file;
  // The file is looked up in the record, where the latest matching play wins. After clearCalls, or
  // for an unknown id, it stays empty and the stop is recorded all the same.
  for (const AudioCall& c : calls_)
    if (c.op == "playEffect" && c.id == id) file = c.file;
  record("stopEffect", file, false, id);
}

void Audio::stopAllEffects() {
  std::lock_guard<std::mutex> lock(mutex_);
  record("stopAllEffects", "");
}

void Audio::pauseAllEffects() {
  std::lock_guard<std::mutex> lock(mutex_);
  record("pauseAllEffects", "");
}

void Audio::resumeAllEffects() {
  std::lock_guard<std::mutex> lock(mutex_);
  record("resumeAllEffects", "");
}

void Audio::preloadEffect(const std::string& file) {
  std::lock_guard<std::mutex> lock(mutex_);
  record("preloadEffect", file);
}

void Audio::unloadEffect(const std::string& file) {
  std::lock_guard<std::mutex> lock(mutex_);
  record("unloadEffect", file);
}

void Audio::setEffectsVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  effectsVolume_ = volume;
  record("setEffectsVolume", "");
}

std::vector<AudioCall> Audio::calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The copy is made under the lock, so a caller can walk it while new calls are being recorded.
  return calls_;
}

void Audio::clearCalls() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Unlike resetForTest, this keeps the music state, the volumes and the running effect ids.
  calls_.clear();
}

size_t Audio::countCalls(const std::string& op, const std::string& file) const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  for (const AudioCall& c : calls_)
    if (c.op == op && (file.empty() || c.file == file)) ++n;
  return n;
}

}  // namespace engine
