// The particle system kind the game creates (quads from one texture).
#pragma once

#include <string>

#include "engine/ParticleSystem.h"

namespace engine {

class ParticleSystemQuad : public ParticleSystem {
 public:
  static ParticleSystemQuad* create();
  // Null when the list is missing, malformed, or has no particles or more
  // than kMaxParticles.
  static ParticleSystemQuad* create(const std::string& plist);
  static ParticleSystemQuad* createWithTotalParticles(int count);

 protected:
  ParticleSystemQuad() = default;
};

}  // namespace engine
