// The edge editor's modelling and selection commands.

#include <unordered_set>

#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/PKEdgeEditor.h"
#include "mesh_editors/PKElementSelection.h"
#include "platform/plykit/EdgeOperations.h"
#include "platform/plykit/FaceOperations.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using EditorSteps::PerimeterEdges;
using Plykit::PolyMeshComponent;

// The work receives a copy of the edges, because most commands remove and add edges on the overlay
// while still reading the list. The meshes are likewise gathered before the loop, so a mesh that
// drops out of the overlay during the work does not disturb the iteration.
void PKEdgeEditor::ForEachSelectedMesh(const MeshWork& work) {
  if (!m_edgeSelection) return;
  for (PolyMeshComponent* mesh : OrderedMeshes()) {
    const std::vector<Edge>* edges = m_edgeSelection->GetEdges(*mesh);
    // A mesh without a list is still visited, with no edges, so the work must cope with an empty
    // list.
    work(*mesh, edges ? *edges : std::vector<Edge>{});
  }
}

void PKEdgeEditor::Delete() { EditorSteps::DeleteTouchedFaces(GetSelection()); }

void PKEdgeEditor::SetPivot() {
  ForEachSelectedMesh([](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    if (!edges.empty()) EditorSteps::CenterPivotOn(mesh, EditorSteps::DistinctEnds(edges));
  });
}

void PKEdgeEditor::SelectHoles() {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay) return;
  // Taken before Clear, after which the overlay no longer knows which meshes to search.
  const std::vector<PolyMeshComponent*> meshes = overlay->Meshes();
  overlay->Clear();
  for (PolyMeshComponent* mesh : meshes) {
    // Passing all shared groups makes the search cover the whole mesh instead of only the selected
    // part. The lookup repeats a group for each vertex in it, so 0, 0, 1, 2, 1 becomes the set 0,
    // 1, 2.
    std::unordered_set<int> every;
    for (int group : mesh->Mesh().SharedLookup()) every.insert(group);
    std::vector<Edge> holes;
    for (const auto& hole : PKElementSelection::FindHoles(mesh->Mesh(), every))
      holes.insert(holes.end(), hole.begin(), hole.end());
    overlay->Add(*mesh, Widened(*mesh, holes));
    EditorSteps::Rebuild(*mesh);
  }
}

void PKEdgeEditor::SelectEdgeLoop() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    const std::optional<std::vector<Edge>> loop = Plykit::EdgeLoop(mesh.Mesh(), edges);
    // Leaves before anything is removed, so a mesh for which no loop is found keeps its selection.
    if (!loop) return;
    m_edgeSelection->Remove(mesh, &edges);
    m_edgeSelection->Add(mesh, *loop);
    EditorSteps::Rebuild(mesh);
  });
}

void PKEdgeEditor::SelectEdgeRing() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    const std::vector<Edge> ring = Plykit::EdgeRing(mesh.Mesh(), edges);
    // As with loops, an empty ring leaves the selection of this mesh alone.
    if (ring.empty()) return;
    m_edgeSelection->Remove(mesh, &edges);
    m_edgeSelection->Add(mesh, ring);
    EditorSteps::Rebuild(mesh);
  });
}

// Only adds, so the old edges stay and each call spreads the selection by one step from their
// ends.
void PKEdgeEditor::GrowSelection() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    m_edgeSelection->Add(mesh, Plykit::EdgesConnectedTo(mesh.Mesh(), EditorSteps::DistinctEnds(edges)));
    EditorSteps::Rebuild(mesh);
  });
}

void PKEdgeEditor::ShrinkSelection() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    // These are positions in the edges list, not vertex indexes, hence the comparison with i
    // below. With five edges and border positions 0 and 4, the edges at 1, 2 and 3 are kept. With
    // no border nothing is kept, and the mesh ends up with no selected edges.
    const std::vector<int> border = Plykit::PerimeterEdgePositions(mesh.Mesh(), edges);
    std::vector<Edge> kept;
    if (!border.empty()) {
      const std::unordered_set<int> drop(border.begin(), border.end());
      for (int i = 0; i < static_cast<int>(edges.size()); ++i)
        if (!drop.count(i)) kept.push_back(edges[static_cast<std::size_t>(i)]);
    }
    m_edgeSelection->Remove(mesh, &edges);
    m_edgeSelection->Add(mesh, kept);
    EditorSteps::Rebuild(mesh);
  });
}

void PKEdgeEditor::InvertSelection() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    // A set keeps the walk over all face edges linear, where searching the list for each edge
    // would not be.
    const std::unordered_set<Edge, Plykit::EdgeHash> selected(edges.begin(), edges.end());
    std::vector<Edge> others;
    for (const auto& face : mesh.Mesh().Faces())
      for (const Edge& edge : face->Edges())
        if (!selected.count(edge)) others.push_back(edge);
    m_edgeSelection->Remove(mesh, &edges);
    m_edgeSelection->Add(mesh, others);
    EditorSteps::Rebuild(mesh);
  });
}

// The predicate accepts every face, so the result does not depend on which edges are selected,
// only on the mesh having a selection.
void PKEdgeEditor::SelectAllConnected() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>&) {
    m_edgeSelection->Add(mesh, PerimeterEdges(mesh.Mesh(), [](const Plykit::Face&) { return true; }));
    EditorSteps::Rebuild(mesh);
  });
}

void PKEdgeEditor::SelectNone() {
  if (!m_edgeSelection) return;
  // Has to be read before Clear, or there would be no meshes left to rebuild.
  const std::vector<PolyMeshComponent*> meshes = OrderedMeshes();
  m_edgeSelection->Clear();
  for (PolyMeshComponent* mesh : meshes) EditorSteps::Rebuild(*mesh);
}

// Works in two passes: first the groups of the faces that own a selected edge, then the perimeter
// edges of all faces in those groups. One selected edge on a face of group 3 thus brings in group
// 3 across the whole mesh. The edges already selected stay.
void PKEdgeEditor::SelectUVGroup() {
  ForEachSelectedMesh([this](PolyMeshComponent& mesh, const std::vector<Edge>& edges) {
    const std::unordered_set<Edge, Plykit::EdgeHash> selected(edges.begin(), edges.end());
    std::unordered_set<int> groups;
    for (const auto& face : mesh.Mesh().Faces())
      for (const Edge& edge : face->Edges())
        if (selected.count(edge)) groups.insert(face->ElementGroup());
    m_edgeSelection->Add(
        mesh, PerimeterEdges(mesh.Mesh(), [&](const Plykit::Face& face) { return groups.count(face.ElementGroup()); }));
    EditorSteps::Rebuild(mesh);
  });
}

// Replaces the selection, but only looks at meshes that had one. A mesh whose faces all have
// manual UVs is given no edges here and is still rebuilt.
void PKEdgeEditor::SelectAutoUVs() {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay || overlay->MeshesCount() == 0) return;
  const std::vector<PolyMeshComponent*> meshes = OrderedMeshes();
  overlay->Clear();
  for (PolyMeshComponent* mesh : meshes) {
    overlay->Add(*mesh, PerimeterEdges(mesh->Mesh(), [](const Plykit::Face& face) { return !face.ManualUV(); }));
    EditorSteps::Rebuild(*mesh);
  }
}

}  // namespace Arbelt::PlykitIntegration
