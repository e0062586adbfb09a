/*
 * Puts recorded states back on their objects: GetMeshes collects the live PKMesh components, Apply
 * rebuilds the package meshes, both in map order.
 */
#include "mesh/model/MeshEditorState.h"

#include "mesh/model/PlykitMeshOperationsExt.h"

namespace Arbelt::PlykitIntegration {

std::vector<PKMesh*> MeshEditorState::GetMeshes() const {
  std::vector<PKMesh*> meshes;
  for (const auto& [object, state] : State) {
    if (VornEngine::SceneObject* live = object.Get()) {
      if (PKMesh* mesh = live->GetComponent<PKMesh>()) meshes.push_back(mesh);
    }
  }
  return meshes;
}

void MeshEditorState::Apply() const {
  for (const auto& [object, state] : State) {
    VornEngine::SceneObject* live = object.Get();
    auto* mesh = live ? live->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    // An object that is gone, has no package mesh or has a null state is passed over, and the
    // others are still rebuilt.
    if (!mesh || !state) continue;
    PlykitMeshOperationsExt::Rebuild(*mesh, state->Positions, state->ToFaces(), state->Textures, state->MeshPosition,
                                     state->MeshRotation, state->MeshScale);
  }
}

}  // namespace Arbelt::PlykitIntegration
