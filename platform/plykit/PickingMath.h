#pragma once
// The geometry of face picking in object space: every face a ray crosses.

#include <optional>
#include <vector>

#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

struct FaceCrossing {
  Face* face = nullptr;
  VornEngine::Vector3 point;
  float distance = 0;
};

// The distance along the ray to the triangle, either side facing; none when it misses or lies behind the origin.
std::optional<float> CrossTriangle(const VornEngine::Ray& ray, const VornEngine::Vector3& a, const VornEngine::Vector3& b,
                                   const VornEngine::Vector3& c);

// Every face the ray crosses (either side, no culling), each once at its nearest crossing, nearest first; equal
// distances keep face order. `nearestOnly` keeps the first.
std::vector<FaceCrossing> FaceRaycastAll(const PolyMesh& mesh, const VornEngine::Ray& objectSpaceRay,
                                         bool nearestOnly);

}  // namespace Plykit
