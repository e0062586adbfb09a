/*
 * Edits and queries smoothing groups through a mesh selection. SetGroup and ApplySmoothingGroup
 * use SelectedFaces to turn selected indexes into the package's own face objects, so a change
 * reaches the mesh directly. ExpandSelection stays with indexes, because its result is a
 * selection.
 */
#include "mesh/PKSmoothing.h"

#include <unordered_set>
#include <vector>

#include "platform/plykit/FaceOperations.h"

namespace Arbelt::PlykitIntegration::PKSmoothing {

namespace {

// Indexes outside the face list are skipped, and a mesh without a package component gives an empty
// list.
Plykit::FaceList SelectedFaces(PKMesh& mesh, const MeshSelection& selection) {
  Plykit::PolyMeshComponent* package = mesh.PlykitMesh();
  Plykit::FaceList faces;
  if (!package) return faces;
  const Plykit::FaceList& all = package->Mesh().Faces();
  for (int index : selection.GetFacesDynamic(mesh))
    if (index >= 0 && index < static_cast<int>(all.size())) faces.push_back(all[index]);
  return faces;
}

}  // namespace

void SetGroup(PKMesh& mesh, const MeshSelection& selection, int group) {
  for (const auto& face : SelectedFaces(mesh, selection)) face->SetSmoothingGroup(group);
  // Runs even when no face was selected. The mesh is built from the faces first, then refreshed.
  if (Plykit::PolyMeshComponent* package = mesh.PlykitMesh()) {
    package->ToMesh(Plykit::Topology::Triangles);
    package->Refresh(Plykit::RefreshMask::All);
  }
}

void ClearGroup(PKMesh& mesh, const MeshSelection& selection) { SetGroup(mesh, selection, 0); }

std::shared_ptr<MeshSelection> ExpandSelection(const MeshSelection& selection) {
  std::shared_ptr<MeshSelection> faces = selection.ToFaces(false, false);
  for (PKMesh* mesh : faces->GetSelectedMeshes()) {
    Plykit::PolyMeshComponent* package = mesh->PlykitMesh();
    if (!package) continue;
    const Plykit::FaceList& all = package->Mesh().Faces();
    // With face groups 1, 2, 1, 0 and face 0 selected, this holds only 1, and the second pass over
    // all faces gives 0 and 2, in ascending order.
    std::unordered_set<int> groups;
    for (int index : faces->GetFacesDynamic(*mesh))
      if (index >= 0 && index < static_cast<int>(all.size())) groups.insert(all[index]->SmoothingGroup());
    auto grown = std::make_shared<std::vector<int>>();
    for (int f = 0; f < static_cast<int>(all.size()); ++f)
      if (groups.count(all[f]->SmoothingGroup())) grown->push_back(f);
    faces->SelectedFaces.Set(mesh->SceneObject(), std::move(grown));
  }
  return faces;
}

void ApplySmoothingGroup(PKMesh& mesh, const MeshSelection& selection, float angleThreshold) {
  if (Plykit::PolyMeshComponent* package = mesh.PlykitMesh())
    Plykit::ApplySmoothingGroups(package->Mesh(), SelectedFaces(mesh, selection), angleThreshold);
}

}  // namespace Arbelt::PlykitIntegration::PKSmoothing
