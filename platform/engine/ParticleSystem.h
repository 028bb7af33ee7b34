// A particle emitter read from a particle property list. Headless, it keeps
// its settings and the number of live particles: it emits at its rate up to
// its total while active, each particle lives its life span, and the emitter
// stops after its duration (and leaves its parent then, when asked).
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class PlistValue;
class Texture2D;

class ParticleSystem : public Node {
 public:
  enum class Mode { GRAVITY, RADIUS };
  enum class PositionType { FREE, RELATIVE, GROUPED };
  static constexpr float DURATION_INFINITY = -1.0f;
  // An end size that means "the start size".
  static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;
  static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.0f;
  // Larger totals in a list are refused: no effect of the game comes near
  // it, and a broken list must not make us allocate gigabytes.
  static constexpr int kMaxParticles = 100000;

  // Null when the list is missing, malformed, or has no particles or more
  // than kMaxParticles.
  static ParticleSystem* create(const std::string& plist);
  static ParticleSystem* createWithTotalParticles(int count);
  bool initWithFile(const std::string& plist);
  bool initWithDictionary(const PlistValue& dict, const std::string& folder);
  bool initWithTotalParticles(int count);
  ~ParticleSystem() override;

  void update(float dt) override;
  // A system added again after a cleanup takes up its updates again.
  void onEnter() override;

  // Every particle system alive now, oldest first (for tests and soaks).
  static const std::vector<ParticleSystem*>& getLiveSystems();

  // ---- life of the emitter ---------------------------------------------
  void stopSystem();
  void resetSystem();
  bool isActive() const { return active_; }
  bool isFull() const { return particleCount() >= totalParticles_; }
  int getParticleCount() const { return particleCount(); }
  void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  float getElapsed() const { return elapsed_; }
  const std::string& getFile() const { return file_; }

  // ---- settings --------------------------------------------------------
  // Live particles beyond a lowered total are dropped.
  void setTotalParticles(int count);
  int getTotalParticles() const { return totalParticles_; }
  void setDuration(float d) { duration_ = d; }
  float getDuration() const { return duration_; }
  void setEmissionRate(float rate) { emissionRate_ = rate; }
  float getEmissionRate() const { return emissionRate_; }
  void setLife(float life) { life_ = life; }
  float getLife() const { return life_; }
  void setLifeVar(float v) { lifeVar_ = v; }
  float getLifeVar() const { return lifeVar_; }
  void setEmitterMode(Mode mode) { mode_ = mode; }
  Mode getEmitterMode() const { return mode_; }
  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  void setAngle(float a) { angle_ = a; }
  float getAngle() const { return angle_; }
  void setAngleVar(float v) { angleVar_ = v; }
  float getAngleVar() const { return angleVar_; }

  void setStartSize(float s) { startSize_ = s; }
  float getStartSize() const { return startSize_; }
  void setStartSizeVar(float v) { startSizeVar_ = v; }
  float getStartSizeVar() const { return startSizeVar_; }
  void setEndSize(float s) { endSize_ = s; }
  float getEndSize() const { return endSize_; }
  void setEndSizeVar(float v) { endSizeVar_ = v; }
  float getEndSizeVar() const { return endSizeVar_; }
  void setStartSpin(float s) { startSpin_ = s; }
  float getStartSpin() const { return startSpin_; }
  void setEndSpin(float s) { endSpin_ = s; }
  float getEndSpin() const { return endSpin_; }

  void setSpeed(float s) { speed_ = s; }
  float getSpeed() const { return speed_; }
  void setSpeedVar(float v) { speedVar_ = v; }
  float getSpeedVar() const { return speedVar_; }
  void setGravity(const Vec2& g) { gravity_ = g; }
  const Vec2& getGravity() const { return gravity_; }
  void setRadialAccel(float a) { radialAccel_ = a; }
  float getRadialAccel() const { return radialAccel_; }
  void setTangentialAccel(float a) { tangentialAccel_ = a; }
  float getTangentialAccel() const { return tangentialAccel_; }
  void setStartRadius(float r) { startRadius_ = r; }
  float getStartRadius() const { return startRadius_; }
  void setEndRadius(float r) { endRadius_ = r; }
  float getEndRadius() const { return endRadius_; }
  void setRotatePerSecond(float d) { rotatePerSecond_ = d; }
  float getRotatePerSecond() const { return rotatePerSecond_; }

  void setSourcePosition(const Vec2& p) { sourcePosition_ = p; }
  const Vec2& getSourcePosition() const { return sourcePosition_; }
  void setPosVar(const Vec2& v) { posVar_ = v; }
  const Vec2& getPosVar() const { return posVar_; }

  void setStartColor(const Color4F& c) { startColor_ = c; }
  const Color4F& getStartColor() const { return startColor_; }
  void setEndColor(const Color4F& c) { endColor_ = c; }
  const Color4F& getEndColor() const { return endColor_; }

  // The whole picture; the rectangle becomes the texture's.
  void setTexture(Texture2D* texture);
  // A part of a picture (a sprite frame's rectangle in its sheet).
  void setTextureWithRect(Texture2D* texture, const Rect& rect);
  Texture2D* getTexture() const { return texture_; }
  const Rect& getTextureRect() const { return textureRect_; }
  void setBlendAdditive(bool on) { additive_ = on; }
  bool isBlendAdditive() const { return additive_; }

 protected:
  ParticleSystem();
  int particleCount() const { return static_cast<int>(lives_.size()); }

  std::string file_;
  int totalParticles_ = 0;
  float duration_ = DURATION_INFINITY;
  float emissionRate_ = 0;
  float life_ = 1;
  float lifeVar_ = 0;
  Mode mode_ = Mode::GRAVITY;
  PositionType positionType_ = PositionType::FREE;
  float angle_ = 0, angleVar_ = 0;
  float startSize_ = 0, startSizeVar_ = 0, endSize_ = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar_ = 0;
  float startSpin_ = 0, endSpin_ = 0;
  float speed_ = 0, speedVar_ = 0;
  Vec2 gravity_;
  float radialAccel_ = 0, tangentialAccel_ = 0;
  float startRadius_ = 0, endRadius_ = 0, rotatePerSecond_ = 0;
  Vec2 sourcePosition_;
  Vec2 posVar_;
  Color4F startColor_, endColor_;
  Texture2D* texture_ = nullptr;
  Rect textureRect_;
  bool additive_ = false;

  bool active_ = true;
  bool autoRemoveOnFinish_ = false;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  // Life left of each live particle.
  std::vector<float> lives_;
};

}  // namespace engine
