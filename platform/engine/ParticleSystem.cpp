// Particle systems: reading particle lists and counting live particles.
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ParsedFileCache.h"
#include "engine/PropertyList.h"
#include "engine/Scheduler.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Reads emitter settings from a property list and then simulates nothing but particle lifetimes. A
// file goes through the parsed cache to initWithDictionary, which has initWithTotalParticles set
// up the node and its updates before filling in the settings. From then on update ages, emits and
// stops, with lives_ holding one remaining time per live particle. Constructor and destructor keep
// the shared list of live systems in step.
float number(const PlistValue& dict, const char* key, float fallback) {
  return dict.has(key) ? dict[key].asFloat() : fallback;
}

// Joins the prefix with the four channel names, as in "startColorRed". A missing channel reads as
// 1, so a colour absent from the list comes out opaque white.
Color4F colour(const PlistValue& dict, const std::string& prefix) {
  return Color4F(number(dict, (prefix + "Red").c_str(), 1), number(dict, (prefix + "Green").c_str(), 1),
                 number(dict, (prefix + "Blue").c_str(), 1), number(dict, (prefix + "Alpha").c_str(), 1));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
  ParticleSystem* system = new (std::nothrow) ParticleSystem();
  if (system && system->initWithFile(plist)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
  ParticleSystem* system = new (std::nothrow) ParticleSystem();
  if (system && system->initWithTotalParticles(count)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

namespace {
// Main thread only, as every node.
std::vector<ParticleSystem*>& liveSystems() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::getLiveSystems() { return liveSystems(); }

// Registration happens before any init, so a system whose init fails is also listed until its
// factory deletes it.
ParticleSystem::ParticleSystem() { liveSystems().push_back(this); }

ParticleSystem::~ParticleSystem() {
  auto& systems = liveSystems();
  // Erasing in place keeps the others in order of creation, which getLiveSystems promises.
  systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
  if (texture_) texture_->release();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Init has already scheduled the update, so the first entry normally finds it running; only a
  // system whose updates were removed needs scheduling again.
  if (!Director::getInstance()->getScheduler()->isUpdateScheduled(this)) scheduleUpdate();
}

bool ParticleSystem::initWithTotalParticles(int count) {
  if (!Node::init()) return false;
  totalParticles_ = std::max(0, count);
  lives_.reserve(static_cast<size_t>(totalParticles_));
  active_ = true;
  scheduleUpdate();
  return true;
}

bool ParticleSystem::initWithFile(const std::string& plist) {
  // Every burst of an effect starts a system from the same few files.
  static ParsedFileCache<PlistValue> lists;
  const std::string key = ParsedFileCache<PlistValue>::keyFor(plist);
  // A file found nowhere has the key "", which store ignores, so this lookup misses and the read
  // below decides the outcome.
  std::shared_ptr<const PlistValue> found = lists.find(key);
  if (!found) {
    PlistValue read = PropertyList::readFile(plist);
    // A failed read returns before store, so a later call tries the disk again.
    if (!read.isDict()) return false;
    found = std::make_shared<const PlistValue>(std::move(read));
    lists.store(key, found);
  }
  const PlistValue& dict = *found;
  size_t slash = plist.find_last_of('/');
  // The slash stays in the folder: "fx/fire.plist" gives "fx/", and a bare "fire.plist" gives "",
  // so a picture name can simply be appended.
  std::string folder = slash == std::string::npos ? std::string() : plist.substr(0, slash + 1);
  if (!initWithDictionary(dict, folder)) {
    log("ParticleSystem: %s has no particles or too many", plist.c_str());
    return false;
  }
  file_ = plist;
  return true;
}

bool ParticleSystem::initWithDictionary(const PlistValue& dict, const std::string& folder) {
  int total = dict["maxParticles"].asInt();
  // The range is checked first because initWithTotalParticles reserves room for the whole total.
  if (total <= 0 || total > kMaxParticles || !initWithTotalParticles(total)) return false;
  duration_ = number(dict, "duration", DURATION_INFINITY);
  life_ = number(dict, "particleLifespan", 1);
  lifeVar_ = number(dict, "particleLifespanVariance", 0);
  mode_ = dict["emitterType"].asInt() == 1 ? Mode::RADIUS : Mode::GRAVITY;
  switch (dict["positionType"].asInt()) {
    case 1: positionType_ = PositionType::RELATIVE; break;
    case 2: positionType_ = PositionType::GROUPED; break;
    default: positionType_ = PositionType::FREE; break;
  }
  angle_ = number(dict, "angle", 0);
  angleVar_ = number(dict, "angleVariance", 0);
  speed_ = number(dict, "speed", 0);
  speedVar_ = number(dict, "speedVariance", 0);
  gravity_ = Vec2(number(dict, "gravityx", 0), number(dict, "gravityy", 0));
  radialAccel_ = number(dict, "radialAcceleration", 0);
  tangentialAccel_ = number(dict, "tangentialAcceleration", 0);
  // The larger radius is the start and the smaller the end: particles in radius mode are described
  // as moving inwards.
  startRadius_ = number(dict, "maxRadius", 0);
  endRadius_ = number(dict, "minRadius", 0);
  rotatePerSecond_ = number(dict, "rotatePerSecond", 0);
  sourcePosition_ = Vec2(number(dict, "sourcePositionx", 0), number(dict, "sourcePositiony", 0));
  posVar_ = Vec2(number(dict, "sourcePositionVariancex", 0), number(dict, "sourcePositionVariancey", 0));
  startSize_ = number(dict, "startParticleSize", 0);
  startSizeVar_ = number(dict, "startParticleSizeVariance", 0);
  endSize_ = number(dict, "finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
  endSizeVar_ = number(dict, "finishParticleSizeVariance", 0);
  startSpin_ = number(dict, "rotationStart", 0);
  endSpin_ = number(dict, "rotationEnd", 0);
  startColor_ = colour(dict, "startColor");
  endColor_ = colour(dict, "finishColor");
  // Without a rate of its own, the list gets the one that keeps the total alive: 100 particles
  // living 2 seconds give 50 per second. A life of 0 gives rate 0 instead of a division by zero.
  emissionRate_ = dict.has("emissionRate") ? dict["emissionRate"].asFloat()
                                           : (life_ > 0 ? totalParticles_ / life_ : 0.0f);
  additive_ = dict["blendAdditive"].asBool();
  setPosition(sourcePosition_);

  std::string textureName = dict["textureFileName"].asString();
  if (!textureName.empty()) {
    std::string path = folder + textureName;
    FileUtils* files = FileUtils::getInstance();
    // The list's own folder wins; the bare name is tried only when nothing is there.
    if (!files->isFileExist(path) && files->isFileExist(textureName)) path = textureName;
    Texture2D* texture = files->isFileExist(path) ? TextureCache::getInstance()->addImage(path) : nullptr;
    if (texture) {
      setTexture(texture);
    } else {
      // A missing picture is not fatal: init still succeeds and the system runs without a texture.
      log("ParticleSystem: picture %s not found", textureName.c_str());
    }
  }
  return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
  setTextureWithRect(texture, texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect());
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
  safeAssign(texture_, texture);
  textureRect_ = texture ? rect : Rect();
}

void ParticleSystem::setTotalParticles(int count) {
  totalParticles_ = std::max(0, count);
  // New particles are appended, so cutting the tail drops the youngest ones.
  if (particleCount() > totalParticles_) lives_.resize(static_cast<size_t>(totalParticles_));
}

// Ends emission only. Particles already alive stay in lives_ and age out in update, whereas
// resetSystem clears them at once.
void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  lives_.clear();
}

// Ageing comes before emission, so slots freed in this step can be refilled in it, and new
// particles start with their full life.
void ParticleSystem::update(float dt) {
  // Ageing and dropping the spent ones in one pass.
  size_t kept = 0;
  for (const float life : lives_) {
    const float left = life - dt;
    // Survivors are written back over the slots already read, keeping their order. The small
    // tolerance drops a particle whose time is used up but for float rounding.
    if (!(left <= 1e-6f)) lives_[kept++] = left;
  }
  lives_.resize(kept);

  if (active_) {
    if (emissionRate_ > 0) {
      float rate = 1.0f / emissionRate_;
      // Time is saved up only while there is room, so a full system does not release a stored
      // burst when slots open.
      if (particleCount() < totalParticles_) emitCounter_ += dt;
      // At 10 per second the interval is 0.1, so a step of 0.25 from an empty counter emits two
      // particles and carries about 0.05 over to the next step.
      while (particleCount() < totalParticles_ && emitCounter_ >= rate - 1e-6f) {
        lives_.push_back(std::max(0.0f, life_));
        emitCounter_ -= rate;
      }
    }
    // The emitter's time runs even when it emits nothing (a rate of 0), so a
    // finite system still ends and can remove itself.
    elapsed_ += dt;
    // A negative duration runs without end. A duration of 0 stops in the first step, after that
    // step's emission.
    if (duration_ >= 0 && elapsed_ >= duration_ - 1e-6f) stopSystem();
  }

  // Kept last because removal may release the final reference to this system, after which no
  // member may be touched. A system without a parent just stays finished.
  if (!active_ && lives_.empty() && autoRemoveOnFinish_ && getParent()) {
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
  }
}

}  // namespace engine
