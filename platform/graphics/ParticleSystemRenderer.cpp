/*
 * Gives the particle renderer its bounds, an empty box that follows its object's transform.
 */
#include "platform/graphics/ParticleSystemRenderer.h"

#include "platform/engine/Transform.h"

namespace VornEngine {

// Reads the position on each call, so a moved object needs no cached box refreshed.
VornEngine::Bounds ParticleSystemRenderer::Bounds() const { return {Transform()->Position(), Vector3::zero}; }

}  // namespace VornEngine
