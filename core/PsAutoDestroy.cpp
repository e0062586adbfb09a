/*
 * Looks the particle system up on every update; an object without one is left alone.
 */
#include "core/PsAutoDestroy.h"

#include "platform/graphics/ParticleSystem.h"

namespace Arbelt::QvCommon {

void PsAutoDestroy::OnUpdate() {
  auto* particleSystem = GetComponent<VornEngine::ParticleSystem>();
  if (particleSystem && !particleSystem->IsAlive()) VornEngine::Object::Destroy(SceneObject());
}

}  // namespace Arbelt::QvCommon
