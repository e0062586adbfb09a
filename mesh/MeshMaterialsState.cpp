/*
 * Records face slots and renderer materials per mesh, appending to what is already held, and swaps
 * object references inside the recorded lists.
 */
#include "mesh/MeshMaterialsState.h"

#include "platform/engine/Exceptions.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::PlykitIntegration {

void MeshMaterialsState::AddAllFacesToState(Plykit::PolyMeshComponent& mesh) {
  const Plykit::FaceList& faces = mesh.Mesh().Faces();
  for (int f = 0; f < static_cast<int>(faces.size()); ++f)
    FaceToSubmeshIndex.push_back({&mesh, f, faces[f]->SubmeshIndex()});
}

void MeshMaterialsState::AddMaterialsToState(Plykit::PolyMeshComponent& mesh) {
  if (Materials.Contains(&mesh))
    throw VornEngine::ArgumentException("The materials of " + mesh.Name() + " are recorded already", "mesh");
  MaterialList list;
  // A mesh without a renderer is still recorded, with an empty list, so adding it a second time
  // throws as well.
  if (VornEngine::Renderer* renderer = mesh.Renderer())
    for (VornEngine::Material* material : renderer->SharedMaterials()) list.emplace_back(material);
  Materials.Set(&mesh, std::move(list));
}

bool MeshMaterialsState::Erase(const VornEngine::Object* oldReference, VornEngine::Object* newReference) {
  for (const auto& [mesh, list] : Materials) {
    // The scan never stops early, since one object can fill several slots; a null replacement
    // empties the slot but keeps the positions of the others.
    MaterialList* entries = Materials.Find(mesh);
    for (auto& entry : *entries)
      if (entry.Get() == oldReference) entry = newReference;
  }
  return false;
}

}  // namespace Arbelt::PlykitIntegration
