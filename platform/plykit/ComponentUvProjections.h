#pragma once
// The UV projections on a mesh component: the package mesh projected, then the channel written into the engine
// mesh (compiled anew when the engine mesh is missing or its vertex count differs).

#include <vector>

#include "platform/plykit/PolyMeshComponent.h"

namespace Plykit {

void ProjectPlanarPerFace(PolyMeshComponent& component, const FaceList& faces, int channel);
void ProjectBox(PolyMeshComponent& component, const FaceList& faces, int channel);
void ProjectSphere(PolyMeshComponent& component, const std::vector<int>& vertices, int channel);

}  // namespace Plykit
