// The face editor's modelling and selection commands.

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "mesh/BevelEdgesCustom.h"
#include "mesh/model/PlykitExt.h"
#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/FaceChangeBatch.h"
#include "mesh_editors/PKFaceEditor.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/FaceSelection.h"
#include "platform/plykit/ObjectSpace.h"
#include "platform/plykit/VertexOperations.h"

namespace Arbelt::PlykitIntegration {

using Plykit::FaceList;
using Plykit::PolyMeshComponent;

namespace {

// Matches faces by identity, not by content, and returns their positions in the mesh's current
// face list, in the order asked. A face that is no longer in the mesh is skipped, so the result
// can be shorter than the input: with mesh faces A, B, C, asking for C, X, A gives 2, 0.
std::vector<int> IndexesOf(const PolyMeshComponent& mesh, const FaceList& faces) {
  std::vector<int> indexes;
  const FaceList& all = mesh.Mesh().Faces();
  for (const auto& face : faces) {
    const auto found = std::find(all.begin(), all.end(), face);
    if (found != all.end()) indexes.push_back(static_cast<int>(found - all.begin()));
  }
  return indexes;
}

}  // namespace

// OrderedMeshes returns its own vector, so the work may add meshes to the overlay or drop them
// without disturbing this loop.
void PKFaceEditor::ForEachSelectedMesh(bool batch, const MeshWork& work) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  std::optional<FaceChangeBatch> open;
  // Held in the optional until the method returns, so one batch spans all the meshes.
  if (batch) open.emplace(*overlay);
  for (PolyMeshComponent* mesh : OrderedMeshes()) {
    FaceList faces;
    // The faces are resolved before the work runs. Work that first removes the indexes from the
    // overlay still holds the faces themselves.
    PlykitExt::GetFaces(*mesh, overlay->GetFaces(*mesh), faces);
    work(*overlay, *mesh, faces);
  }
}

// ---- Modelling ----

void PKFaceEditor::Extrude(float distance) {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList& faces) {
    // The faces are deselected before the extrusion and added again after it, because Add returns
    // early for a face already selected and would leave its highlight on the old corners.
    const std::vector<int> indexes = overlay.GetFaces(mesh);
    for (int face : indexes) overlay.Remove(mesh, face);
    Plykit::ExtrudeFaces(mesh.Mesh(), faces, Plykit::ExtrudeMethod::GroupsAlongFaceNormals, distance);
    for (int face : indexes) overlay.Add(mesh, face);
    EditorSteps::Rebuild(mesh);
  });
}

// Walks the mesh table (not re-sorted). The bevel deletes the faces whose corners it splits and appends them rebuilt,
// so the faces after them move down: what it leaves selected is found by the faces themselves, never by index.
void PKFaceEditor::Bevel(float amount) {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  FaceChangeBatch batch(*overlay);
  for (PolyMeshComponent* mesh : overlay->Meshes()) {
    std::vector<int> old;
    // Held, so that a selected face the bevel were to drop could not leave its address to a new face.
    FaceList selected;
    // Starts as the selected faces and later takes in the faces of the bevel's wings, so that one
    // lookup by address decides the final selection.
    std::unordered_set<const Plykit::Face*> result;
    for (int i = 0; i < mesh->Mesh().FaceCount(); ++i)
      if (overlay->IsSelected(*mesh, i)) {
        old.push_back(i);
        selected.push_back(mesh->Mesh().Faces()[i]);
        result.insert(selected.back().get());
      }
    // Must run while the set still holds the selected faces alone, since the predicate reads it to
    // tell which faces count.
    const std::vector<Plykit::Edge> edges =
        EditorSteps::PerimeterEdges(mesh->Mesh(), [&](const Plykit::Face& face) { return result.count(&face) > 0; });
    // Removal goes by index, so it has to come before the bevel reorders the face list.
    for (int face : old) overlay->Remove(*mesh, face);
    // A mesh listed without faces has nothing to bevel: the bevel is not asked to read its whole mesh.
    if (const auto wings = edges.empty() ? std::nullopt : BevelEdgesCustom(mesh, edges, amount))
      for (const Plykit::WingedEdge* wing : *wings)
        if (wing->face) result.insert(wing->face);
    // Indexes are read afresh here. A selected face that was at 5 and sits at 3 once two faces
    // before it are gone is added as 3.
    const FaceList& faces = mesh->Mesh().Faces();
    for (int i = 0; i < static_cast<int>(faces.size()); ++i)
      if (result.count(faces[i].get())) overlay->Add(*mesh, i);
    EditorSteps::Rebuild(*mesh);
  }
}

void PKFaceEditor::Delete() {
  ForEachSelectedMesh(false, [](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList&) {
    // The deletion takes indexes, so the resolved faces passed to the work go unused.
    Plykit::DeleteFaces(mesh.Mesh(), overlay.GetFaces(mesh));
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::Subdivide() {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList& faces) {
    // GetFaces returns a copy, which lets the loop shrink the overlay's own list as it goes.
    for (int face : overlay.GetFaces(mesh)) overlay.Remove(mesh, face);
    const FaceList result = Plykit::Subdivide(mesh.Mesh(), faces);
    // The operation hands back faces, not indexes, so their places are looked up in the mesh after
    // the change. This has to happen before anything else alters the face list.
    for (int face : IndexesOf(mesh, result)) overlay.Add(mesh, face);
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::Merge() {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList& faces) {
    for (int face : overlay.GetFaces(mesh)) overlay.Remove(mesh, face);
    // A null result adds nothing back, and the mesh is still rebuilt.
    if (auto merged = Plykit::MergeFaces(mesh.Mesh(), faces))
      for (int face : IndexesOf(mesh, {merged})) overlay.Add(mesh, face);
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::SmoothOperation(bool, float smoothingAngle) {
  // The overlay parameter is unnamed because the selected indexes stay as they are; they serve
  // only to find the faces.
  ForEachSelectedMesh(true, [&](PKFaceSelection&, PolyMeshComponent& mesh, const FaceList& faces) {
    Plykit::ApplySmoothingGroups(mesh.Mesh(), faces, smoothingAngle);
    Plykit::CollapseCoincidentVertices(mesh.Mesh(), faces);
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::ConformNormals() {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  overlay->BeginChange();
  for (PolyMeshComponent* mesh : overlay->Meshes()) {
    FaceList faces;
    const FaceList& all = mesh->Mesh().Faces();
    // Collects the faces by ascending index, not in the order they were selected.
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
      if (overlay->IsSelected(*mesh, i)) faces.push_back(all[i]);
    // A mesh stays in the overlay's table after its last face is removed one by one, so the list
    // can be empty here. Such a mesh skips the conforming but is still rebuilt.
    if (!faces.empty()) Plykit::ConformNormals(mesh->Mesh(), faces);
    EditorSteps::Rebuild(*mesh);
  }
  overlay->EndChange();
}

void PKFaceEditor::DetachFaces(QvCommon::IQvE& editor) {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList&) {
    const std::vector<int> selected = overlay.GetFaces(mesh);
    // Splits the face indexes in two: with six faces and 1 and 4 selected, 0, 2, 3 and 5 stay.
    const std::unordered_set<int> leaving(selected.begin(), selected.end());
    std::vector<int> staying;
    for (int i = 0; i < mesh.Mesh().FaceCount(); ++i)
      if (!leaving.count(i)) staying.push_back(i);
    // Both halves need at least one face. The return leaves this mesh alone, and the loop goes on
    // to the next.
    if (selected.empty() || staying.empty()) return;

    VornEngine::SceneObject* source = mesh.SceneObject();
    // Copied while the source still has its full face list, so the indexes in both halves fit the
    // copy as well as the source.
    VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(source, source->Transform()->Parent());
    auto* detached = copy->GetComponent<PolyMeshComponent>();
    detached->MakeUnique();
    auto* exposed = copy->GetComponent<QvCommon::ExposeToEditor>();
    if (exposed && editor.Undo()) editor.Undo()->RegisterCreatedObjects({exposed});
    // Has to come before the deletion, because this call walks the indexes up to the mesh's
    // current face count. With face 5 of six selected, deleting first would leave five faces, the
    // walk would end at 4 and face 5 would stay in the overlay.
    overlay.Remove(mesh);
    Plykit::DeleteFaces(mesh.Mesh(), selected);
    EditorSteps::Rebuild(mesh);
    Plykit::DeleteFaces(detached->Mesh(), staying);
    EditorSteps::Rebuild(*detached);
    copy->SetName(source->Name() + " Detached");
    // What is left in the copy is exactly the detached part, so its whole face list is selected.
    // The copy is not visited by the running loop, whose mesh list was made earlier.
    for (int i = 0; i < detached->Mesh().FaceCount(); ++i) overlay.Add(*detached, i);
  });
}

void PKFaceEditor::FlipFaceEdge() {
  ForEachSelectedMesh(false, [](PKFaceSelection&, PolyMeshComponent& mesh, const FaceList& faces) {
    // Changes the face in place. The mesh's face list keeps its order, so the selected indexes
    // still fit and no batch is needed.
    for (const auto& face : faces) Plykit::FlipDiagonal(*face);
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::FlipNormalFaces() {
  ForEachSelectedMesh(false, [](PKFaceSelection&, PolyMeshComponent& mesh, const FaceList& faces) {
    for (const auto& face : faces) face->Reverse();
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::TriangulateFaces() {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList& faces) {
    mesh.ToMesh(Plykit::Topology::Triangles);
    const FaceList triangles = Plykit::Triangulate(mesh.Mesh(), faces);
    mesh.Refresh(Plykit::RefreshMask::All);
    // Compared by address, which stays valid because the triangle list above holds the faces until
    // the work ends.
    const std::unordered_set<const Plykit::Face*> made = [&] {
      std::unordered_set<const Plykit::Face*> set;
      for (const auto& t : triangles) set.insert(t.get());
      return set;
    }();
    const FaceList& all = mesh.Mesh().Faces();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
      if (made.count(all[i].get())) {
        overlay.Add(mesh, i);
      } else {
        overlay.Remove(mesh, i);
      }
    }
  });
}

void PKFaceEditor::SetPivot() {
  ForEachSelectedMesh(false, [](PKFaceSelection&, PolyMeshComponent& mesh, const FaceList& faces) {
    // A listed mesh with no selected face gives no vertices to centre on, so its pivot stays.
    if (faces.empty()) return;
    const std::vector<int> vertices = EditorSteps::DistinctVertices(faces);
    // Children would be carried along when the object moves to its new pivot, so they are taken
    // off first and put back afterwards.
    const auto children = Plykit::DetachChildren(*mesh.SceneObject());
    Plykit::CenterPivot(mesh, vertices);
    Plykit::ReattachChildren(*mesh.SceneObject(), children);
  });
}

// ---- Selection ----

void PKFaceEditor::GrowSelectionFaces(bool iterative, bool angleGrow, float growSelectionAngle) {
  // With the angle test off, -1 is passed in place of an angle.
  const float limit = angleGrow ? growSelectionAngle : -1;
  AddPicked([&](const Plykit::PolyMesh& mesh, const FaceList& faces) {
    if (!iterative) return Plykit::FloodFaces(mesh, faces, limit);
    FaceList grown = Plykit::GrowFaces(mesh, faces, limit);
    // The old faces are appended to the new ones. Duplicates do no harm, since Add ignores a face
    // that is already selected.
    grown.insert(grown.end(), faces.begin(), faces.end());
    return grown;
  });
}

void PKFaceEditor::ShrinkSelection() {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList& faces) {
    // The indexes are worked out before the first removal, and removing from the overlay does not
    // touch the mesh's face list, so they hold for the whole loop.
    for (int face : IndexesOf(mesh, Plykit::PerimeterFaces(mesh.Mesh(), faces))) overlay.Remove(mesh, face);
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::InvertSelection() {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList& faces) {
    if (faces.empty()) return;
    // Each index is tested once and switched at once, so a face added here is not met again. With
    // four faces and 1 selected, the result is 0, 2 and 3.
    for (int i = 0; i < mesh.Mesh().FaceCount(); ++i) {
      if (overlay.IsSelected(mesh, i)) {
        overlay.Remove(mesh, i);
      } else {
        overlay.Add(mesh, i);
      }
    }
  });
}

void PKFaceEditor::SelectAllConnected() {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList&) {
    // Takes the mesh's whole face list without walking its connections; HasAllConnectedSelected
    // measures against the same full count.
    for (int i = 0; i < mesh.Mesh().FaceCount(); ++i) overlay.Add(mesh, i);
  });
}

void PKFaceEditor::SelectNone() {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  overlay->BeginChange();
  // Inside the batch the wires are set aside, and EndChange destroys them because nothing claims
  // them back.
  overlay->Clear();
  overlay->EndChange();
}

void PKFaceEditor::SelectFaceLoop() {
  AddPicked([](const Plykit::PolyMesh& mesh, const FaceList& faces) { return Plykit::FaceLoop(mesh, faces); });
}

void PKFaceEditor::SelectFaceRing() {
  AddPicked([](const Plykit::PolyMesh& mesh, const FaceList& faces) { return Plykit::FaceRing(mesh, faces); });
}

void PKFaceEditor::AddPicked(const std::function<FaceList(const Plykit::PolyMesh&, const FaceList&)>& pick) {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList& faces) {
    // The pick sees the selection as it was before the first Add, and the selection can only grow.
    for (int face : IndexesOf(mesh, pick(mesh.Mesh(), faces))) overlay.Add(mesh, face);
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::SelectUVGroup() {
  ForEachSelectedMesh(true, [&](PKFaceSelection& overlay, PolyMeshComponent& mesh, const FaceList& faces) {
    // Filled anew for each mesh, so a group number on one mesh does not select faces on another.
    std::unordered_set<int> groups;
    for (const auto& face : faces) groups.insert(face->ElementGroup());
    const FaceList& all = mesh.Mesh().Faces();
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
      if (groups.count(all[i]->ElementGroup())) overlay.Add(mesh, i);
    EditorSteps::Rebuild(mesh);
  });
}

void PKFaceEditor::SelectAutoUVs() {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  // Taken before Clear, which empties the table this list is read from.
  const std::vector<PolyMeshComponent*> meshes = OrderedMeshes();
  overlay->BeginChange();
  overlay->Clear();
  for (PolyMeshComponent* mesh : meshes) {
    const FaceList& all = mesh->Mesh().Faces();
    // A mesh whose faces all have manual UVs gets no Add and so drops out of the selection.
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
      if (!all[i]->ManualUV()) overlay->Add(*mesh, i);
    EditorSteps::Rebuild(*mesh);
  }
  overlay->EndChange();
}

bool PKFaceEditor::HasAllConnectedSelected() {
  PKFaceSelection* overlay = m_faceSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return false;
  // Comparing counts is enough because Add refuses duplicates and indexes out of range. An empty
  // selection has already answered false.
  for (PolyMeshComponent* mesh : overlay->Meshes())
    if (mesh->Mesh().FaceCount() != static_cast<int>(overlay->GetFaces(*mesh).size())) return false;
  return true;
}

}  // namespace Arbelt::PlykitIntegration
