#pragma once
// Tells whether a transform moved, turned or scaled since it was stored (polled every frame by panels and gizmos).

#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

class TransformChangesTracker {
 public:
  explicit TransformChangesTracker(VornEngine::Transform* transform);

  // Position or world scale off by a squared distance of 1e-10 or more, or rotation dot product at most 0.999999.
  bool HasChanged() const;
  // Stores the current values.
  void Reset();

 private:
  VornEngine::Ref<VornEngine::Transform> m_transform;
  VornEngine::Vector3 m_position;
  VornEngine::Quaternion m_rotation;
  VornEngine::Vector3 m_scale;
};

}  // namespace Arbelt::QvCommon
