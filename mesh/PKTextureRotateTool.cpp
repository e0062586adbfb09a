/*
 * Measures the turn since the drag began and applies it to the starting coordinates about each
 * face's centre, so repeated calls don't add up.
 */
#include "mesh/PKTextureRotateTool.h"

#include <cmath>
#include <numbers>

namespace Arbelt::PlykitIntegration {

using VornEngine::Quaternion;
using VornEngine::Vector2;
using VornEngine::Vector3;

void PKTextureRotateTool::Drag(Vector3, Quaternion rotation, Vector3) {
  if (!Meshes) return;
  const float theta = (Quaternion::Inverse(InitialRotation) * rotation).EulerAngles().z;
  WriteUVs([&](size_t i, size_t j) {
    const float phi = theta * Handedness(i, Indexes[i][j]) * std::numbers::pi_v<float> / 180.0f;
    const float cos = std::cos(phi);
    const float sin = std::sin(phi);
    const Vector2 c = FaceCenters[i][j];
    const Vector2 d = Origins[i][j] - c;
    // At 90 degrees and handedness 1, an offset of (1, 0) becomes (0, -1).
    return c + Vector2(d.x * cos + d.y * sin, d.y * cos - d.x * sin);
  });
}

}  // namespace Arbelt::PlykitIntegration
