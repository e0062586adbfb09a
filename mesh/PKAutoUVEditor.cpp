/*
 * Runs the UV commands on the selected faces of one or more meshes. ForEachMesh turns the
 * selection into pairs of mesh and faces, and a visitor then reads the faces or edits them. Edits
 * to records or groups are followed by a UV refresh and then a mesh rebuild, in that order, so the
 * rebuilt mesh carries the new UVs. SelectFaceGroup does not use that walk, because it looks at
 * one object only.
 */
#include "mesh/PKAutoUVEditor.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "mesh/PKAutoUVConversion.h"
#include "mesh/model/PlykitExt.h"

namespace Arbelt::PlykitIntegration {

namespace {

using Visit = std::function<void(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces)>;

// Each object's package mesh with the faces at its selected indexes, in the face selection's order.
void ForEachMesh(const std::shared_ptr<MeshSelection>& selection, const Visit& visit) {
  // A null selection visits nothing: edits do nothing, GetSettings returns defaults and HasAutoUV
  // returns false.
  if (!selection) return;
  const std::shared_ptr<MeshSelection> faces = selection->ToFaces(false, false);
  for (const auto& [object, indexes] : faces->SelectedFaces) {
    auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    // An object without a mesh component or index list is skipped; the others are still visited.
    if (!mesh || !indexes) continue;
    Plykit::FaceList selected;
    PlykitExt::GetFaces(*mesh, *indexes, selected);
    visit(*mesh, selected);
  }
}

void Rebuild(Plykit::PolyMeshComponent& mesh) {
  mesh.ToMesh(Plykit::Topology::Triangles);
  mesh.Refresh(Plykit::RefreshMask::All);
}

// The faces' UVs recomputed, then the mesh rebuilt.
void RefreshAndRebuild(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces) {
  mesh.RefreshUV(faces);
  Rebuild(mesh);
}

}  // namespace

void PKAutoUVEditor::ApplySettings(const PKAutoUnwrapSettings& settings,
                                   const std::shared_ptr<MeshSelection>& selection) {
  const Plykit::AutoUnwrapRecord record = settings.ToRecord();
  ForEachMesh(selection, [&](Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces) {
    // Only the record is written; the face's manual flag stays as it was.
    for (const auto& face : faces) face->SetUv(record);
    RefreshAndRebuild(mesh, faces);
  });
}

std::shared_ptr<PKAutoUnwrapSettings> PKAutoUVEditor::GetSettings(const std::shared_ptr<MeshSelection>& selection) {
  auto settings = std::make_shared<PKAutoUnwrapSettings>();
  ForEachMesh(selection, [&](Plykit::PolyMeshComponent&, const Plykit::FaceList& faces) {
    // Each mesh with faces overwrites the result of the one before, so the first face of the last
    // such mesh decides. If no face is found, the defaults remain.
    if (!faces.empty()) settings = std::make_shared<PKAutoUnwrapSettings>(faces.front()->Uv());
  });
  return settings;
}

bool PKAutoUVEditor::HasAutoUV(const std::shared_ptr<MeshSelection>& selection, bool automatic) {
  bool found = false;
  ForEachMesh(selection, [&](Plykit::PolyMeshComponent&, const Plykit::FaceList& faces) {
    // With automatic true this looks for a face whose manual flag is false, and with automatic
    // false for one whose flag is true. A single match in any mesh is enough.
    found = found || std::any_of(faces.begin(), faces.end(),
                                 [&](const auto& face) { return face->ManualUV() != automatic; });
  });
  return found;
}

void PKAutoUVEditor::SetAutoUV(const std::shared_ptr<MeshSelection>& selection, bool automatic) {
  ForEachMesh(selection, [&](Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces) {
    PKAutoUVConversion::SetAutoUV(mesh.Mesh(), faces, automatic);
    // No RefreshUV here, unlike the other edits: the conversion is meant to keep the UVs, so only
    // the mesh is rebuilt.
    Rebuild(mesh);
  });
}

void PKAutoUVEditor::ResetUV(const std::shared_ptr<MeshSelection>& selection) {
  const Plykit::AutoUnwrapRecord defaults = PKAutoUnwrapSettings().ToRecord();
  ForEachMesh(selection, [&](Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces) {
    for (const auto& face : faces) face->SetUv(defaults);
    RefreshAndRebuild(mesh, faces);
  });
}

void PKAutoUVEditor::GroupFaces(const std::shared_ptr<MeshSelection>& selection) {
  ForEachMesh(selection, [&](Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces) {
    int largest = -1;
    // The maximum runs over the whole mesh, not just the selection, so the new number cannot join
    // the faces to an existing group. With 4 as the largest the new group is 6; with no groups it
    // is -1 + 2 = 1. Numbers are chosen per mesh and may repeat between meshes.
    for (const auto& face : mesh.Mesh().Faces()) largest = std::max(largest, face->TextureGroup());
    for (const auto& face : faces) face->SetTextureGroup(largest + 2);
    RefreshAndRebuild(mesh, faces);
  });
}

void PKAutoUVEditor::UngroupFaces(const std::shared_ptr<MeshSelection>& selection) {
  ForEachMesh(selection, [&](Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces) {
    // -1 means no group, the value SelectFaceGroup tests for.
    for (const auto& face : faces) face->SetTextureGroup(-1);
    RefreshAndRebuild(mesh, faces);
  });
}

std::shared_ptr<MeshSelection> PKAutoUVEditor::SelectFaceGroup(const std::shared_ptr<MeshSelection>& currentSelection) {
  if (!currentSelection) return nullptr;
  std::shared_ptr<MeshSelection> faces = currentSelection->ToFaces(false, false);
  if (faces->SelectedFaces.empty()) return nullptr;
  // The last object, and below it the last index in its list, decide which group is meant. The
  // emptiness check above is what makes std::prev valid.
  const auto& [object, indexes] = *std::prev(faces->SelectedFaces.end());
  auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
  if (!mesh || !indexes || indexes->empty()) return faces;
  const Plykit::FaceList& all = mesh->Mesh().Faces();
  const int group = all.at(static_cast<size_t>(indexes->back()))->TextureGroup();
  // Ungrouped faces all share -1, so without this return they would be selected together as one
  // group.
  if (group == -1) return faces;
  auto grouped = std::make_shared<std::vector<int>>();
  // Indexes are collected in ascending order and include the starting face: with groups 1, -1, 1
  // and face 2 selected, the result is 0 and 2.
  for (int f = 0; f < static_cast<int>(all.size()); ++f)
    if (all[f]->TextureGroup() == group) grouped->push_back(f);
  auto result = std::make_shared<MeshSelection>();
  result->SelectedFaces.Set(object, std::move(grouped));
  return result;
}

}  // namespace Arbelt::PlykitIntegration
