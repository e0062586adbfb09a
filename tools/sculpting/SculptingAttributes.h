#pragma once
// The region a smoothing filter works in: a brush sphere in world space around the model, or the whole mesh.

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Carvix {

struct SculptingAttributes {
  VornEngine::Vector3 worldPoint;     // sphere centre, world space
  float radius = 0.0f;                // world units
  VornEngine::Vector3 transPos;       // the model's world position
  VornEngine::Quaternion transRot;    // the model's world rotation
  VornEngine::Vector3 transScale;     // the model's world scale
  bool includeWholeMesh = false;      // every vertex is inside; the sphere is ignored

  // Every vertex inside.
  static SculptingAttributes WholeMesh() {
    SculptingAttributes whole;
    whole.includeWholeMesh = true;
    return whole;
  }
};

// The region test of one call, with the model's matrix worked out once.
class SculptRegion {
 public:
  explicit SculptRegion(const SculptingAttributes& atr)
      : m_atr(atr), m_matrix(VornEngine::Matrix4x4::TRS(atr.transPos, atr.transRot, atr.transScale)) {}
  // A model-space vertex within the radius of the centre once placed in the world (on the radius counts).
  bool Inside(const VornEngine::Vector3& vertex) const {
    return m_atr.includeWholeMesh ||
           VornEngine::Vector3::Distance(m_atr.worldPoint, m_matrix.MultiplyPoint3x4(vertex)) <= m_atr.radius;
  }

 private:
  SculptingAttributes m_atr;
  VornEngine::Matrix4x4 m_matrix;
};

}  // namespace Carvix
