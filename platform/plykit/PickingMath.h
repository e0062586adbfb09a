#pragma once
// The geometry of face picking in object space: every face a ray crosses.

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

// Every face the ray crosses (either side, no culling), each once at its nearest crossing, nearest first; equal
// distances keep face order. `nearestOnly` keeps the first.
std::vector<FaceCrossing> FaceRaycastAll(const PolyMesh& mesh, const VornEngine::Ray& objectSpaceRay,
                                         bool nearestOnly);

}  // namespace Plykit
