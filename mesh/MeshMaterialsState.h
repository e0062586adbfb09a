#pragma once
// The materials of some meshes at one moment: every recorded face's slot and each mesh's renderer list.

#include <vector>

#include "mesh/FaceToSubmeshIndex.h"
#include "mesh/model/OrderedMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Arbelt::PlykitIntegration {

class MeshMaterialsState {
 public:
  using MaterialList = std::vector<VornEngine::Ref<VornEngine::Object>>;
  using MaterialMap = OrderedMap<VornEngine::Ref<Plykit::PolyMeshComponent>, MaterialList>;

  MeshMaterialsState() = default;
  MeshMaterialsState(std::vector<PlykitIntegration::FaceToSubmeshIndex> faces, MaterialMap materials)
      : FaceToSubmeshIndex(std::move(faces)), Materials(std::move(materials)) {}

  // Every face of the mesh with its slot, in face order.
  void AddAllFacesToState(Plykit::PolyMeshComponent& mesh);
  // A copy of the mesh's renderer list (empty without a renderer); ArgumentException for a mesh recorded already.
  void AddMaterialsToState(Plykit::PolyMeshComponent& mesh);
  // Every recorded reference to the old object becomes the new one. Returns false: the record stays.
  bool Erase(const VornEngine::Object* oldReference, VornEngine::Object* newReference);

  std::vector<PlykitIntegration::FaceToSubmeshIndex> FaceToSubmeshIndex;
  MaterialMap Materials;
};

}  // namespace Arbelt::PlykitIntegration
