#pragma once
// Model-to-world and world-to-model mapping with a model's position, rotation and scale: the
// translation-rotation-scale matrix (scale first, then rotation, then translation).

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "tools/sculpting/TransformModelData.h"

namespace Carvix::Transformations {

VornEngine::Matrix4x4 Matrix(const TransformModelData& m);
VornEngine::Vector3 TransformPoint(const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                                   const VornEngine::Vector3& scale, const VornEngine::Vector3& point);
VornEngine::Vector3 TransformPoint(const TransformModelData& m, const VornEngine::Vector3& point);
VornEngine::Vector3 TransformPointInverse(const VornEngine::Vector3& position, const VornEngine::Quaternion& rotation,
                                          const VornEngine::Vector3& scale, const VornEngine::Vector3& point);
VornEngine::Vector3 TransformPointInverse(const TransformModelData& m, const VornEngine::Vector3& point);
// Rotation and scale, no translation.
VornEngine::Vector3 TransformDirection(const TransformModelData& m, const VornEngine::Vector3& direction);

}  // namespace Carvix::Transformations
