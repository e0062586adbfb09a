/*
 * Assigns materials to mesh faces and returns the states before and after, from which a caller can
 * undo or redo the change. Each assignment takes the same path for a mesh: record, set the
 * material, drop the unused slots, record again. ApplyMaterials plays such a state back, restoring
 * the renderers' slot lists before the faces that refer to them. Faces refer to materials by slot
 * number, so the renderer's list and the faces' submesh indexes have to change together.
 * MaterialsApplied is raised once per completed call, not once per mesh.
 */
#include "mesh/PKMaterialEditor.h"

#include <set>
#include <utility>

#include "mesh/PKUtility.h"
#include "mesh/model/PlykitExt.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::PlykitIntegration {

namespace {

void Commit(Plykit::PolyMeshComponent& mesh) {
  mesh.Refresh(Plykit::RefreshMask::All);
  mesh.ToMesh(Plykit::Topology::Triangles);
}

// Two commits are needed: the clean-up works on the slots the first assignment left and may
// renumber the faces, so the mesh has to be built again to match the shortened material list.
void Assign(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& faces, VornEngine::Material* material) {
  mesh.SetMaterial(faces, material);
  Commit(mesh);
  PKMaterialEditor::RemoveUnusedMaterials(mesh);
  Commit(mesh);
}

// Every face and the materials: a redo after an undo then puts back the slots that the clean-up renumbered too.
void Record(MeshMaterialsState& state, Plykit::PolyMeshComponent& mesh) {
  state.AddAllFacesToState(mesh);
  state.AddMaterialsToState(mesh);
}

// Null when neither state holds a face, which tells the caller that there is nothing to undo.
std::shared_ptr<ApplyMaterialResult> ResultOf(MeshMaterialsState oldState, MeshMaterialsState newState) {
  if (oldState.FaceToSubmeshIndex.empty() && newState.FaceToSubmeshIndex.empty()) return nullptr;
  return std::make_shared<ApplyMaterialResult>(std::move(oldState), std::move(newState));
}

// A negative slot takes all the faces.
Plykit::FaceList FacesInSlot(const Plykit::PolyMeshComponent& mesh, int slot) {
  Plykit::FaceList faces;
  for (const auto& face : mesh.Mesh().Faces())
    if (slot < 0 || face->SubmeshIndex() == slot) faces.push_back(face);
  return faces;
}

}  // namespace

// Works on the slot numbers only, so the caller has to commit the mesh afterwards. Without a
// renderer nothing changes.
void PKMaterialEditor::RemoveUnusedMaterials(Plykit::PolyMeshComponent& mesh) {
  VornEngine::Renderer* renderer = mesh.Renderer();
  if (!renderer) return;
  std::set<int> used;
  for (const auto& face : mesh.Mesh().Faces()) used.insert(face->SubmeshIndex());
  std::vector<VornEngine::Material*> slots = renderer->SharedMaterials();
  // Going from the top down keeps the lower slots in place, so the numbers gathered in used stay
  // right for the slots still to be checked. With slots A, B, C, D and faces in 0 and 3, C goes
  // and 3 becomes 2, then B goes and 2 becomes 1, leaving A, D with faces in 0 and 1.
  for (int slot = static_cast<int>(slots.size()) - 1; slot >= 0; --slot) {
    if (used.count(slot)) continue;
    slots.erase(slots.begin() + slot);
    for (const auto& face : mesh.Mesh().Faces())
      if (face->SubmeshIndex() > slot) face->SetSubmeshIndex(face->SubmeshIndex() - 1);
  }
  renderer->SetSharedMaterials(slots);
}

std::shared_ptr<ApplyMaterialResult> PKMaterialEditor::ApplyMaterial(VornEngine::Material* material,
                                                                     const std::shared_ptr<MeshSelection>& selection,
                                                                     const VornEngine::Camera& camera,
                                                                     VornEngine::Vector3 mousePosition) {
  const MeshAndFace picked = PKUtility::PickFace(camera, mousePosition);
  // A click that hits no face ends here, with no result and no event.
  if (!picked.mesh || !picked.face) return nullptr;
  const int faceIndex = picked.mesh->Mesh().IndexOf(*picked.face);
  if (selection) {
    // Clicking a face that belongs to the selection applies the material to the whole selection,
    // on all its meshes; clicking any other face changes that face alone.
    if (const auto* faces = selection->SelectedFaces.Find(picked.mesh->SceneObject()); faces && *faces)
      for (int selected : **faces)
        if (selected == faceIndex) return ApplyMaterial(material, selection);
  }
  MeshMaterialsState oldState, newState;
  Record(oldState, *picked.mesh);
  Assign(*picked.mesh, {picked.mesh->Mesh().Faces()[faceIndex]}, material);
  Record(newState, *picked.mesh);
  m_materialsApplied.Raise();
  return std::make_shared<ApplyMaterialResult>(std::move(oldState), std::move(newState));
}

std::shared_ptr<ApplyMaterialResult> PKMaterialEditor::ApplyMaterial(VornEngine::Material* material,
                                                                     const std::shared_ptr<MeshSelection>& selection) {
  if (!selection) return nullptr;
  // The selection is turned into faces first, since materials are held per face.
  const std::shared_ptr<MeshSelection> faces = selection->ToFaces(false, false);
  MeshMaterialsState oldState, newState;
  for (const auto& [object, indexes] : faces->SelectedFaces) {
    auto* mesh = object ? object->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
    if (!mesh || !indexes) continue;
    // Both states gather all the meshes of the selection, so one result undoes the whole call. The
    // old state has to be taken before Assign, which may renumber slots even on faces outside the
    // selection.
    Record(oldState, *mesh);
    Plykit::FaceList selected;
    PlykitExt::GetFaces(*mesh, *indexes, selected);
    Assign(*mesh, selected, material);
    Record(newState, *mesh);
  }
  m_materialsApplied.Raise();
  return ResultOf(std::move(oldState), std::move(newState));
}

// Covers the meshes on the object and below it; a negative submeshIndex takes every face of each.
// The object must not be null.
std::shared_ptr<ApplyMaterialResult> PKMaterialEditor::ApplyMaterial(VornEngine::Material* material,
                                                                     VornEngine::SceneObject* object,
                                                                     int submeshIndex) {
  MeshMaterialsState oldState, newState;
  for (Plykit::PolyMeshComponent* mesh : object->GetComponentsInChildren<Plykit::PolyMeshComponent>(true)) {
    Record(oldState, *mesh);
    Assign(*mesh, FacesInSlot(*mesh, submeshIndex), material);
    Record(newState, *mesh);
  }
  // Raised even if no mesh was found and the result is null.
  m_materialsApplied.Raise();
  return ResultOf(std::move(oldState), std::move(newState));
}

std::shared_ptr<ApplyMaterialResult> PKMaterialEditor::RemoveMaterial(
    VornEngine::Material* material, VornEngine::Material* defaultMaterial,
    const std::vector<VornEngine::SceneObject*>& objects) {
  MeshMaterialsState oldState, newState;
  for (VornEngine::SceneObject* object : objects) {
    if (!object) continue;
    for (Plykit::PolyMeshComponent* mesh : object->GetComponentsInChildren<Plykit::PolyMeshComponent>(true)) {
      auto* renderer = mesh->SceneObject()->GetComponent<VornEngine::MeshRenderer>();
      if (!renderer) continue;
      const std::vector<VornEngine::Material*> slots = renderer->SharedMaterials();
      const auto found = std::find(slots.begin(), slots.end(), material);
      // Meshes that do not hold the material are passed over before recording, so the states list
      // only the meshes that were changed.
      if (found == slots.end()) continue;
      Record(oldState, *mesh);
      // The faces of the found slot get the default material; the clean-up inside Assign then
      // drops the slot if no face is left in it.
      Assign(*mesh, FacesInSlot(*mesh, static_cast<int>(found - slots.begin())), defaultMaterial);
      Record(newState, *mesh);
    }
  }
  m_materialsApplied.Raise();
  return ResultOf(std::move(oldState), std::move(newState));
}

// Runs in two passes: the slot lists go back first, because the second pass looks up each face's
// material by its recorded slot number.
void PKMaterialEditor::ApplyMaterials(const MeshMaterialsState& state) {
  for (const auto& [mesh, recorded] : state.Materials) {
    VornEngine::Renderer* renderer = mesh ? mesh->Renderer() : nullptr;
    if (!renderer) continue;
    std::vector<VornEngine::Material*> slots;
    slots.reserve(recorded.size());
    // An entry that is gone or is not a material becomes null but keeps its place, so the slots
    // after it keep their numbers.
    for (const auto& entry : recorded) slots.push_back(dynamic_cast<VornEngine::Material*>(entry.Get()));
    renderer->SetSharedMaterials(slots);
  }
  // Faces grouped by mesh, then by slot, each in order of first appearance.
  OrderedMap<VornEngine::Ref<Plykit::PolyMeshComponent>, OrderedMap<int, Plykit::FaceList>> groups;
  for (const FaceToSubmeshIndex& entry : state.FaceToSubmeshIndex) {
    Plykit::PolyMeshComponent* mesh = entry.Mesh.Get();
    // Skips faces whose mesh is gone or now has fewer faces than when the state was recorded.
    if (!mesh || entry.FaceIndex < 0 || entry.FaceIndex >= mesh->Mesh().FaceCount()) continue;
    groups[entry.Mesh][entry.SubmeshIndex].push_back(mesh->Mesh().Faces()[entry.FaceIndex]);
  }
  for (const auto& [mesh, slots] : groups) {
    if (!mesh) continue;
    VornEngine::Renderer* renderer = mesh->Renderer();
    if (!renderer) continue;
    // Copied before the loop, so recorded slot numbers are looked up in the restored list even if
    // SetMaterial changes the renderer's.
    const std::vector<VornEngine::Material*> materials = renderer->SharedMaterials();
    for (const auto& [slot, faces] : slots)
      if (slot >= 0 && slot < static_cast<int>(materials.size())) mesh->SetMaterial(faces, materials[slot]);
    // One commit serves all the mesh's slots. The unused slots are not dropped here, as that would
    // renumber the ones just restored.
    Commit(*mesh);
  }
  m_materialsApplied.Raise();
}

}  // namespace Arbelt::PlykitIntegration
