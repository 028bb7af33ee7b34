// Background music and sound effects. Headless: every call is recorded with
// the clock time, and tests read the record.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
  double time = 0.0;
  // "playBackgroundMusic", "stopBackgroundMusic", "pauseBackgroundMusic",
  // "resumeBackgroundMusic", "playEffect", "stopEffect", "stopAllEffects",
  // "pauseAllEffects", "resumeAllEffects", "preloadEffect",
  // "preloadBackgroundMusic", "unloadEffect", "setBackgroundMusicVolume",
  // "setEffectsVolume".
  std::string op;
  std::string file;
  bool loop = false;
  // Effect id for playEffect and stopEffect; 0 otherwise.
  unsigned int id = 0;
  // How playEffect was asked to play (the defaults for every other call).
  float pitch = 1.0f;
  float pan = 0.0f;
  float gain = 1.0f;
};

class Audio {
 public:
  static Audio* getInstance();
  // Forgets the record, the music state and the effect ids.
  static void resetForTest();

  void playBackgroundMusic(const std::string& file, bool loop = true);
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  const std::string& getBackgroundMusic() const { return music_; }
  void preloadBackgroundMusic(const std::string& file);
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }

  // Returns an id, never 0.
  unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                          float pan = 0.0f, float gain = 1.0f);
  void stopEffect(unsigned int id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void preloadEffect(const std::string& file);
  void unloadEffect(const std::string& file);
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }

  std::vector<AudioCall> calls() const;
  void clearCalls();
  // How many recorded calls have this op (and this file, when given).
  size_t countCalls(const std::string& op, const std::string& file = std::string()) const;

 private:
  Audio() = default;
  void record(const std::string& op, const std::string& file, bool loop = false, unsigned int id = 0);

  mutable std::mutex mutex_;
  std::vector<AudioCall> calls_;
  std::string music_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  unsigned int nextEffectId_ = 1;
};

}  // namespace engine
