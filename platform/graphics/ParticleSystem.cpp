#include "platform/graphics/ParticleSystem.h"

namespace VornEngine {

bool ParticleSystem::IsAlive(bool /*withChildren*/) const { return false; }

}  // namespace VornEngine
