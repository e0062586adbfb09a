// The vertex editor's selection, element and UV commands.

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/Toast.h"
#include "mesh/PKSurfaceTopology.h"
#include "mesh/model/PlykitMeshOperationsExt.h"
#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/ElementUVCommands.h"
#include "mesh_editors/PKElementSelection.h"
#include "mesh_editors/PKVertexEditor.h"
#include "platform/plykit/ConnectOperations.h"
#include "platform/plykit/EdgeOperations.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/plykit/WingedEdge.h"

namespace Arbelt::PlykitIntegration {

using Plykit::FaceList;
using Plykit::PolyMeshComponent;
using VornEngine::Vector3;

namespace {

// Every vertex index of the mesh, 0 to n - 1.
std::vector<int> AllVertices(const Plykit::PolyMesh& mesh) {
  std::vector<int> all(static_cast<std::size_t>(mesh.VertexCount()));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

// The distinct vertices of the faces that pass the test.
template <class Accept>
std::vector<int> VerticesOfFaces(const Plykit::PolyMesh& mesh, Accept accept) {
  FaceList faces;
  for (const auto& face : mesh.Faces())
    if (accept(*face)) faces.push_back(face);
  return EditorSteps::DistinctVertices(faces);
}

// The welded group's indexes after degenerate triangles took the vertices `removed` (ascending) away: each removed
// one dropped, every other lowered by how many removed ones lie below it. The cursor runs past removed vertices the
// weld never touched, so they shift the later values too.
std::vector<int> RemapAfterRemoval(std::vector<int> welded, const std::vector<int>& removed) {
  // Sorting lets a single forward pass of the cursor serve the whole list. With welded {2, 5, 7}
  // and removed {1, 5}, 2 has one removed index below it and becomes 1, 5 is itself removed and
  // drops out, and 7 has two below it and becomes 5, so the result is {1, 5}.
  std::sort(welded.begin(), welded.end());
  std::vector<int> kept;
  std::size_t cursor = 0;
  for (int p : welded) {
    while (cursor < removed.size() && removed[cursor] < p) ++cursor;
    // The cursor stays on a matching entry, so a repeated index in the welded list is dropped each
    // time it comes up.
    if (cursor < removed.size() && removed[cursor] == p) continue;
    kept.push_back(p - static_cast<int>(cursor));
  }
  return kept;
}

}  // namespace

// Runs the work once for each mesh held by the selection overlay, and does nothing when there is
// no overlay. The commands below reach their meshes through it, including meshes whose list of
// selected vertices is empty, so work that needs vertices has to test for them itself.
void PKVertexEditor::ForEachSelectedMesh(const MeshWork& work) {
  if (!m_vertexSelection) return;
  for (PolyMeshComponent* mesh : m_vertexSelection->Meshes()) {
    const std::vector<int>* vertices = m_vertexSelection->GetVertices(*mesh);
    // The conditional yields a temporary copy of the list. The work may therefore call Add or
    // Remove on the overlay, which edits or even destroys the stored list, and still read its own
    // selection to the end.
    work(*mesh, vertices ? *vertices : std::vector<int>{});
  }
}

// ---- Selection commands ----

void PKVertexEditor::SelectAllConnected() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<int>&) {
    m_vertexSelection->Add(mesh, FirstOfEachGroup(mesh.Mesh()));
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::SelectNone() {
  if (!m_vertexSelection) return;
  // The meshes are noted before Clear empties the overlay, because they still have to be rebuilt
  // afterwards.
  const std::vector<PolyMeshComponent*> meshes = m_vertexSelection->Meshes();
  m_vertexSelection->Clear();
  for (PolyMeshComponent* mesh : meshes) EditorSteps::Rebuild(*mesh);
}

void PKVertexEditor::InvertSelection() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    // The old selection goes into a set for quick lookup, then the whole of it is removed before
    // the complement is added. Each shared group stands or falls by its first vertex: with groups
    // {0, 4}, {1} and {2, 5} and 0 selected, the new selection is 1 and 2.
    const std::unordered_set<int> was(selected.begin(), selected.end());
    m_vertexSelection->Remove(mesh, &selected);
    mesh.Mesh().ClearSelection();
    std::vector<int> others;
    for (const auto& group : mesh.Mesh().SharedVertices())
      if (!group.empty() && !was.count(group.front())) others.push_back(group.front());
    // When everything was selected, the list is empty, yet Add still enters the mesh in the
    // overlay. The mesh thus stays within reach of ForEachSelectedMesh, and a second inversion can
    // select its vertices again.
    m_vertexSelection->Add(mesh, others);
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::GrowSelection() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    // Passing both ends of every connected edge is fine although one of them is already selected,
    // since Add skips indexes it holds.
    m_vertexSelection->Add(mesh, EditorSteps::DistinctEnds(Plykit::EdgesConnectedTo(mesh.Mesh(), selected)));
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::ShrinkSelection() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    const Plykit::PolyMesh& poly = mesh.Mesh();
    // The perimeter is worked out once, from the selection as it was when the command began. Were
    // it worked out again after each removal, the border would creep inward and the selection
    // would shrink by more than one ring.
    for (int vertex : Plykit::PerimeterVertices(poly, selected, Plykit::CommonEdges(poly, poly.Faces()))) {
      const std::vector<int> one{vertex};
      m_vertexSelection->Remove(mesh, &one);
    }
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::SelectHoles() {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!overlay) return;
  const std::vector<PolyMeshComponent*> meshes = overlay->Meshes();
  // The old selection only decides which meshes are searched. The list of meshes is taken first,
  // since nothing could be looked up after Clear, and the holes of the whole mesh are then
  // selected whether or not their vertices were selected before.
  overlay->Clear();
  for (PolyMeshComponent* mesh : meshes) {
    const std::vector<int> all = AllVertices(mesh->Mesh());
    std::vector<Plykit::Edge> border;
    for (const auto& hole : PKElementSelection::FindHoles(mesh->Mesh(), {all.begin(), all.end()}))
      border.insert(border.end(), hole.begin(), hole.end());
    overlay->Add(*mesh, EditorSteps::DistinctEnds(border));
    EditorSteps::Rebuild(*mesh);
  }
}

void PKVertexEditor::SelectUVGroup() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    // Works in two passes: first the element groups of all faces that touch a selected vertex are
    // gathered, then the vertices of every face in those groups are added. If a selected vertex
    // belongs to faces of groups 2 and 5, both groups are selected in full.
    const std::unordered_set<int> chosen(selected.begin(), selected.end());
    std::unordered_set<int> groups;
    for (const auto& face : mesh.Mesh().Faces())
      if (std::any_of(face->DistinctIndexes().begin(), face->DistinctIndexes().end(),
                      [&](int v) { return chosen.count(v) != 0; }))
        groups.insert(face->ElementGroup());
    m_vertexSelection->Add(mesh, VerticesOfFaces(mesh.Mesh(), [&](const Plykit::Face& face) {
                             return groups.count(face.ElementGroup()) != 0;
                           }));
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::SelectAutoUVs() {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  const std::vector<PolyMeshComponent*> meshes = overlay->Meshes();
  overlay->Clear();
  for (PolyMeshComponent* mesh : meshes) {
    // A face counts as automatic when its ManualUV flag is off. A mesh with manual faces only gets
    // an empty list and stays in the overlay with nothing selected.
    overlay->Add(*mesh, VerticesOfFaces(mesh->Mesh(), [](const Plykit::Face& face) { return !face.ManualUV(); }));
    EditorSteps::Rebuild(*mesh);
  }
}

// ---- Vertex-changing commands ----

bool PKVertexEditor::DeleteIfEmpty(PolyMeshComponent& mesh) {
  // Tells the caller whether the mesh has run out of faces. The answer is true even when the
  // object has no PKMesh to delete, and a caller that gets true must leave the mesh alone: no
  // selecting, no rebuilding.
  if (mesh.Mesh().FaceCount() > 0) return false;
  if (PKMesh* pkMesh = mesh.SceneObject()->GetComponent<PKMesh>())
    pkMesh->Delete(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  return true;
}

void PKVertexEditor::CollapseVertices() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    if (selected.size() < 2) return;
    // The selection is removed before the merge because Remove uses the indexes to repaint dots
    // and to take world positions off the anchor, and after the merge the same numbers may name
    // other vertices.
    m_vertexSelection->Remove(mesh, &selected);
    // The overlay lists vertices in the order they were selected, so reversing the list puts the
    // most recent one at the front: {3, 8, 5} is passed as {5, 8, 3}.
    const std::vector<int> lastFirst(selected.rbegin(), selected.rend());
    const int merged = Plykit::MergeVertices(mesh.Mesh(), lastFirst, !CenterMode());
    if (DeleteIfEmpty(mesh)) return;
    // A negative result means there is no merged vertex to select. The mesh is rebuilt all the
    // same, but it has left the overlay.
    if (merged >= 0) m_vertexSelection->Add(mesh, std::vector<int>{merged});
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::ConnectVertices() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    if (selected.size() < 2) return;
    m_vertexSelection->Remove(mesh, &selected);
    // The result may be absent or empty. In both cases the old selection is already gone, so the
    // mesh ends with nothing selected.
    const auto connected = Plykit::ConnectVertices(mesh.Mesh(), selected);
    if (connected && !connected->empty()) m_vertexSelection->Add(mesh, *connected);
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::WeldVertices(float distance) {
  ForEachSelectedMesh([&](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    if (selected.size() < 2) return;
    Plykit::PolyMesh& poly = mesh.Mesh();
    // The mesh is brought to triangles before the weld, and again after degenerate triangles are
    // removed. The Rebuild at the end runs on each path except the one where DeleteIfEmpty has
    // disposed of the mesh.
    mesh.ToMesh(Plykit::Topology::Triangles);
    const std::vector<int> group = Plykit::Coincident(poly, selected);
    // An absent result leaves the selection as it was, and only the rebuild follows.
    const auto welded = Plykit::WeldVertices(poly, group, distance);
    if (welded) {
      m_vertexSelection->Remove(mesh, nullptr);
      std::vector<int> result = *welded;
      if (Plykit::HasDegenerateTriangles(poly)) {
        // The count is read before the removal because it is compared with the number of vertices
        // taken away. If 12 of 12 are removed, nothing is left to renumber and the new selection
        // is empty.
        const std::size_t count = static_cast<std::size_t>(poly.VertexCount());
        std::vector<int> removed;
        if (Plykit::RemoveDegenerateTriangles(poly, removed))
          result = removed.size() < count ? RemapAfterRemoval(group, removed) : std::vector<int>{};
        mesh.ToMesh(Plykit::Topology::Triangles);
      }
      if (DeleteIfEmpty(mesh)) return;
      m_vertexSelection->Add(mesh, result);
    }
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::SplitVertices() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    if (selected.empty()) return;
    Plykit::SplitVertices(mesh.Mesh(), selected);
    m_vertexSelection->Remove(mesh, &selected);
    // Removing the whole selection drops the mesh's overlay, so this Add makes a new one with dots
    // for the vertices as they stand after the split. Only the vertex that was selected first is
    // selected again.
    m_vertexSelection->Add(mesh, std::vector<int>{selected.front()});
    EditorSteps::Rebuild(mesh);
  });
}

void PKVertexEditor::Delete() { EditorSteps::DeleteTouchedFaces(GetSelection()); }

// ---- Making faces ----

void PKVertexEditor::AdoptNeighbours(PolyMeshComponent& mesh, const FaceList& created) {
  Plykit::PolyMesh& poly = mesh.Mesh();
  poly.SetSelectedFaces(created);
  // The winged edges are built from all faces of the mesh, the created ones included, as the
  // search needs the links between new faces and old ones.
  const Plykit::WingedEdgeList wings = Plykit::GetWingedEdges(poly, poly.Faces());
  std::unordered_map<const Plykit::Face*, Plykit::WingedEdge*> firstWing;
  // A face has one wing per edge, and emplace keeps the first it meets. Any of them would do as a
  // starting point, since FaceRing goes round the face from there.
  for (Plykit::WingedEdge* wing : wings) firstWing.emplace(wing->face, wing);
  std::unordered_set<const Plykit::Face*> made;
  for (const auto& face : created) made.insert(face.get());
  for (const auto& face : created) {
    const auto first = firstWing.find(face.get());
    if (first == firstWing.end()) continue;
    for (Plykit::WingedEdge* wing : Plykit::FaceRing(first->second)) {
      Plykit::WingedEdge* across = wing->opposite;
      // Open edges are passed over, and so are other faces from the same batch, which have no
      // settled submesh or UV settings to copy yet.
      if (!across || !across->face || made.count(across->face)) continue;
      face->SetSubmeshIndex(across->face->SubmeshIndex());
      face->SetUv(across->face->Uv());
      // The first existing neighbour decides the submesh, the UV settings and the facing, and the
      // break stops later neighbours from overriding it. A new face without such a neighbour keeps
      // what it was created with.
      PKSurfaceTopology::ConformOppositeNormal(across);
      break;
    }
  }
  // This runs even when no face was created, so callers may hand over an empty list and still get
  // the mesh rebuilt.
  EditorSteps::Rebuild(mesh);
}

bool PKVertexEditor::FillHoles() {
  bool filled = false;
  ForEachSelectedMesh([&](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    Plykit::PolyMesh& poly = mesh.Mesh();
    const std::vector<int> all = AllVertices(poly);
    // All holes of the mesh are looked up, and the selection then decides which are filled. A hole
    // qualifies only when both ends of each of its edges are selected, so one missing corner
    // leaves it open.
    const auto holes = PKElementSelection::FindHoles(poly, {all.begin(), all.end()});
    mesh.ToMesh(Plykit::Topology::Triangles);
    const std::unordered_set<int> chosen(selected.begin(), selected.end());
    FaceList created;
    for (const auto& hole : holes) {
      if (!std::all_of(hole.begin(), hole.end(),
                       [&](const Plykit::Edge& edge) { return chosen.count(edge.a) && chosen.count(edge.b); }))
        continue;
      std::vector<int> corners;
      // One end per edge is enough because the edges follow one another round the hole: (0, 1),
      // (1, 2), (2, 0) gives the corners 0, 1, 2.
      for (const Plykit::Edge& edge : hole) corners.push_back(edge.a);
      if (auto face = Plykit::CreatePolygon(poly, corners, true)) created.push_back(std::move(face));
    }
    AdoptNeighbours(mesh, created);
    // The flag gathers over all meshes, so one filled hole anywhere makes the result true.
    filled = filled || !created.empty();
  });
  return filled;
}

bool PKVertexEditor::MakeFaces() {
  // Holes take precedence over free polygons, across all meshes at once: if a hole was filled in
  // one mesh, no polygon is made in the others either.
  if (FillHoles()) return true;
  bool made = false;
  ForEachSelectedMesh([&](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    FaceList created;
    // The corners go in as the overlay lists them, which is the order of selection.
    if (auto face = Plykit::CreatePolygon(mesh.Mesh(), selected, true)) created.push_back(std::move(face));
    AdoptNeighbours(mesh, created);
    made = made || !created.empty();
  });
  return made;
}

// ---- Pivot, measure and snapshots ----

void PKVertexEditor::SetPivot() {
  ForEachSelectedMesh([](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    if (!selected.empty()) EditorSteps::CenterPivotOn(mesh, selected);
  });
}

// Measures between exactly two distinct positions per mesh and returns the longest result, or -1
// when there is nothing to measure. A single mesh with fewer or more than two positions makes the
// whole answer -1. Positions are the mesh's own, without its transform.
float PKVertexEditor::MeasureDistance() {
  if (!m_vertexSelection || m_vertexSelection->MeshesCount() == 0) return -1;
  float longest = -1;
  for (PolyMeshComponent* mesh : m_vertexSelection->Meshes()) {
    const std::vector<Vector3>& positions = mesh->Mesh().Positions();
    std::vector<Vector3> distinct;
    for (int vertex : *m_vertexSelection->GetVertices(*mesh)) {
      if (vertex < 0 || static_cast<std::size_t>(vertex) >= positions.size()) continue;
      // Vertices at exactly the same coordinates count as one point, so a selection holding
      // several vertices of one corner can still be measured.
      const Vector3 p = positions[static_cast<std::size_t>(vertex)];
      if (std::any_of(distinct.begin(), distinct.end(),
                      [&](const Vector3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }))
        continue;
      if (distinct.size() == 2) return -1;
      distinct.push_back(p);
    }
    if (distinct.size() < 2) return -1;
    const float squared = (distinct[1] - distinct[0]).SqrMagnitude();
    // Tiny distances are reported as zero: points 0.000005 apart have a square of 2.5e-11, which
    // is under the limit. Points at (0, 0, 0) and (3, 4, 0) give 25 and so 5.
    longest = std::max(longest, squared < 9.9999994e-11f ? 0.0f : std::sqrt(squared));
  }
  return longest;
}

std::shared_ptr<MeshEditorState> PKVertexEditor::GetState(bool recordUV) {
  return EditorSteps::StatesOf(m_vertexSelection ? m_vertexSelection->Meshes() : std::vector<PolyMeshComponent*>{},
                               recordUV);
}

void PKVertexEditor::SetState(const std::shared_ptr<MeshEditorState>& state) {
  PKVertexSelection* overlay = m_vertexSelection.Get();
  if (!overlay || !state) return;
  for (const auto& [object, meshState] : state->State) {
    VornEngine::SceneObject* live = object.Get();
    // The object may have been destroyed since the state was recorded. Such entries are skipped
    // and the others are still restored.
    PolyMeshComponent* mesh = live ? live->GetComponent<PolyMeshComponent>() : nullptr;
    if (!mesh || !meshState) continue;
    const std::vector<int>* selected = overlay->GetVertices(*mesh);
    // A copy is needed because the pointer leads into the overlay's own list, which Remove empties
    // and may destroy.
    const std::vector<int> kept = selected ? *selected : std::vector<int>{};
    if (!kept.empty()) overlay->Remove(*mesh, &kept);
    PlykitMeshOperationsExt::Rebuild(*mesh, meshState->Positions, meshState->ToFaces(), meshState->Textures,
                                     meshState->MeshPosition, meshState->MeshRotation, meshState->MeshScale);
    // The selection goes back by index. Add ignores indexes the restored mesh does not have, so
    // {0, 5, 9} comes back as {0, 5} on a mesh with 8 vertices.
    if (!kept.empty()) overlay->Add(*mesh, kept);
  }
}

// ---- UVs ----

FaceList PKVertexEditor::UVFaces(const PolyMeshComponent& mesh, const std::vector<int>& selected) {
  // The selection is widened by Coincident first, as faces may refer to a shared corner through
  // another index than the selected one.
  return ElementUVCommands::CoveredFaces(mesh.Mesh(), Plykit::Coincident(mesh.Mesh(), selected));
}

void PKVertexEditor::TransformUVs(const UVHandleSizeChange& change) {
  bool automatic = false;
  ForEachSelectedMesh([&](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    // The call stands on the left of the "or" on purpose. With the flag first, short-circuiting
    // would leave every mesh after the first automatic one untransformed.
    automatic = ElementUVCommands::TransformUVs(mesh, selected, change) || automatic;
  });
  // The warning waits until all meshes are done, so it shows once however many of them had
  // automatic UVs.
  if (automatic) ElementUVCommands::ShowAutoUVsWarning();
}

void PKVertexEditor::UVProjectNormal() {
  ForEachSelectedMesh([](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    ElementUVCommands::ProjectNormal(mesh, UVFaces(mesh, selected));
  });
}

void PKVertexEditor::UVProjectBox() {
  ForEachSelectedMesh([](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    ElementUVCommands::ProjectBox(mesh, UVFaces(mesh, selected));
  });
}

void PKVertexEditor::UVProjectSphere() {
  ForEachSelectedMesh([](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    // Unlike the other projections, this one is handed the selected vertices and not faces.
    ElementUVCommands::ProjectSphere(mesh, selected);
  });
}

void PKVertexEditor::UVReset() {
  ForEachSelectedMesh([](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    ElementUVCommands::ResetUVs(mesh, UVFaces(mesh, selected));
  });
}

VornEngine::Routine PKVertexEditor::UVSmartUnwrap(float angle, float padding, UnwrapProgress progress) {
  std::vector<ElementUVCommands::MeshFaces> meshes;
  ForEachSelectedMesh([&](PolyMeshComponent& mesh, const std::vector<int>& selected) {
    // Meshes and faces are collected here, when the command is called, so later changes to the
    // selection do not alter what the returned routine was given.
    meshes.emplace_back(&mesh, UVFaces(mesh, selected));
  });
  return ElementUVCommands::SmartUnwrap(std::move(meshes), angle, padding, std::move(progress),
                                        "No faces selected, select more vertices");
}

}  // namespace Arbelt::PlykitIntegration
