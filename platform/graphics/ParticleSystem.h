#pragma once
// A particle system, kept as data: nothing is emitted or simulated, so it is never alive.

#include "platform/engine/Component.h"

namespace VornEngine {

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;

  // Whether it still has particles or is still emitting; withChildren also asks the systems below it.
  bool IsAlive(bool withChildren = true) const;
};

}  // namespace VornEngine
