// The quad particle system.
#include "engine/ParticleSystemQuad.h"

namespace engine {

// Offers three ways to make a quad system, each pairing allocation with an init inherited from
// ParticleSystem and returning an autoreleased object, or null after deleting a failed one.
ParticleSystemQuad* ParticleSystemQuad::create() {
  ParticleSystemQuad* system = new (std::nothrow) ParticleSystemQuad();
  // With a total of 0 the system counts as full and emits nothing until setTotalParticles and
  // setEmissionRate raise both.
  if (system && system->initWithTotalParticles(0)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plist) {
  ParticleSystemQuad* system = new (std::nothrow) ParticleSystemQuad();
  if (system && system->initWithFile(plist)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
  ParticleSystemQuad* system = new (std::nothrow) ParticleSystemQuad();
  if (system && system->initWithTotalParticles(count)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

}  // namespace engine
