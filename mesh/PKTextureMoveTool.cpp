/*
 * Turns the handle's position into a UV offset for each mesh, then lets WriteUVs apply it per
 * coordinate. Results start from Origins, not from the last drag's output, so repeated calls don't
 * add up.
 */
#include "mesh/PKTextureMoveTool.h"

#include <cmath>

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;
using VornEngine::Vector3;

const float PKTextureMoveTool::k_vector3Magnitude = std::sqrt(3.0f);

namespace {

bool IsUsableScale(Vector2 scale) {
  return std::isfinite(scale.x) && std::isfinite(scale.y) && scale.x != 0 && scale.y != 0;
}

}  // namespace

void PKTextureMoveTool::Drag(Vector3 position, VornEngine::Quaternion, Vector3) {
  if (!Meshes) return;
  const Vector3 p = MatrixInv.MultiplyPoint3x4(position);
  const Vector2 baseDelta(-p.x, -p.y);
  // Null meshes get an entry too, which keeps deltas in step with the mesh index i.
  std::vector<Vector2> deltas;
  for (const auto& mesh : *Meshes) {
    // An object scaled evenly by 2 has magnitude 2√3, so its offset is halved.
    deltas.push_back(mesh ? baseDelta * (k_vector3Magnitude / mesh->Transform()->LossyScale().Magnitude())
                          : baseDelta);
  }
  WriteUVs([&](size_t i, size_t j) {
    const Vector2 scale = UVTransforms[i][j].scale;
    // A face whose projection has no extent has no finite texture move: its coordinates stay where they began.
    if (!IsUsableScale(scale)) return Origins[i][j];
    const float w = Handedness(i, Indexes[i][j]);
    return Origins[i][j] + Vector2(deltas[i].x * w / scale.x, deltas[i].y / scale.y);
  });
}

}  // namespace Arbelt::PlykitIntegration
