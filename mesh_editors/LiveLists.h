#pragma once
// The lists of a selection record an editor can select from, in the record's order: objects gone or without a
// polygon mesh, and meshes whose editable mesh is being destroyed, are left out. The spans read the record's lists.

#include <span>
#include <utility>
#include <vector>

#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/MeshSelection.h"
#include "platform/engine/SceneObject.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

template <class Element>
std::vector<std::pair<Plykit::PolyMeshComponent*, std::span<const Element>>> LiveLists(
    const OrderedMap<MeshSelection::Object, std::shared_ptr<std::vector<Element>>>& lists) {
  std::vector<std::pair<Plykit::PolyMeshComponent*, std::span<const Element>>> live;
  for (const auto& [object, list] : lists) {
    VornEngine::SceneObject* alive = object.Get();
    auto* mesh = alive ? alive->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    if (!mesh || !list) continue;
    const PKMesh* pkMesh = alive->GetComponent<PKMesh>();
    if (pkMesh && pkMesh->IsMarkedAsDestroyed()) continue;
    live.emplace_back(mesh, *list);
  }
  return live;
}

}  // namespace Arbelt::PlykitIntegration
