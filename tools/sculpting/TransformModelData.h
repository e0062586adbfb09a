#pragma once
// A model's world placement as the brush ray found it: what brush records and geometry routines carry instead of
// the engine's transform, so that other threads never read a transform.

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Carvix {

struct TransformModelData {
  VornEngine::Vector3 pos;     // world position
  VornEngine::Quaternion rot;  // world rotation (x, y, z, w)
  VornEngine::Vector3 sca;     // world lossy scale
};

}  // namespace Carvix
