#pragma once
// How many references a particle system's modules hold, empty slots included: what the record serializer writes
// and the inspector lists for the trigger colliders and the collision planes.

#include "platform/graphics/ParticleSystem.h"

namespace Arbelt::QvCommon {

class ParticleSystemExt {
 public:
  static int GetCollidersCount(const VornEngine::ParticleSystem::TriggerModule& trigger) {
    return trigger.MaxColliderCount();
  }
  static int GetPlanesCount(const VornEngine::ParticleSystem::CollisionModule& collision) {
    return collision.MaxPlaneCount();
  }
};

}  // namespace Arbelt::QvCommon
