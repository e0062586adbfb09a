/*
 * Walks the polygon mesh components, looks the material up among the renderer's slots and collects
 * the indexes of the faces whose submesh index equals that slot.
 */
#include "mesh_editors/base/IMeshEditorExt.h"

#include <algorithm>
#include <vector>

#include "mesh/model/MeshModifierByName.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration::IMeshEditorExt {

std::shared_ptr<MeshSelection> Select(const VornEngine::Material* material) {
  auto selection = std::make_shared<MeshSelection>();
  for (Plykit::PolyMeshComponent* package : VornEngine::FindAll<Plykit::PolyMeshComponent>()) {
    VornEngine::SceneObject* object = package->SceneObject();
    if (!MeshModifierByName::IsVisible(*object)) continue;
    VornEngine::Renderer* renderer = package->Renderer();
    if (!renderer) continue;
    const std::vector<VornEngine::Material*> slots = renderer->SharedMaterials();
    const auto found = std::find(slots.begin(), slots.end(), material);
    if (found == slots.end()) continue;
    // The position in the slot list is the submesh index to look for: slots {wood, paint} give 1
    // for paint.
    const int slot = static_cast<int>(found - slots.begin());
    auto faces = std::make_shared<std::vector<int>>();
    const Plykit::FaceList& all = package->Mesh().Faces();
    for (int f = 0; f < static_cast<int>(all.size()); ++f)
      if (all[f]->SubmeshIndex() == slot) faces->push_back(f);
    // An object without a matching face gets no entry, since HasFaces counts entries and would
    // answer true for an empty list.
    if (!faces->empty()) selection->SelectedFaces.Set(object, std::move(faces));
  }
  return selection;
}

}  // namespace Arbelt::PlykitIntegration::IMeshEditorExt
