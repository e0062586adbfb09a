#include "mesh/PKTextureScaleTool.h"

#include <cmath>

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// A handle can pass a scale of 0; dividing by it would write non-finite coordinates, so such an axis stays.
float Divisor(float s) { return std::isfinite(s) && std::abs(s) >= 1e-6f ? s : 1.0f; }

}  // namespace

void PKTextureScaleTool::Drag(Vector3, VornEngine::Quaternion, Vector3 scale) {
  if (!Meshes) return;
  const Vector2 divisor(Divisor(scale.x), Divisor(scale.y));
  WriteUVs([&](size_t i, size_t j) {
    const Vector2 c = FaceCenters[i][j];
    const Vector2 d = Origins[i][j] - c;
    return c + Vector2(d.x / divisor.x, d.y / divisor.y);
  });
}

}  // namespace Arbelt::PlykitIntegration
