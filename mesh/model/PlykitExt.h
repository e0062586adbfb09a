#pragma once
// Gathering faces by index and making mesh colliders read a changed mesh again.

#include <span>
#include <vector>

#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PlykitExt {
 public:
  // Appends the faces at the indexes, in their order; ArgumentOutOfRangeException for an index outside the list.
  static void GetFaces(const Plykit::PolyMeshComponent& mesh, std::span<const int> faceIndexes,
                       Plykit::FaceList& faces);
  // Every mesh collider of the mesh's object, in component order, switched off and on again.
  static void RefereshColliders(const Plykit::PolyMeshComponent& mesh);
  static void RefreshColliders(std::span<Plykit::PolyMeshComponent* const> meshes);
};

}  // namespace Arbelt::PlykitIntegration
