// The edge editor's box selection and its selection of one edge by position or of a whole object.

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "mesh/PKUtility.h"
#include "mesh_editors/EditorSteps.h"
#include "mesh_editors/PKEdgeEditor.h"

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using Plykit::PolyMeshComponent;

namespace {

// The boxed edges as the mesh's faces hold them, in face order, each once.
std::vector<Edge> InFaceOrder(const Plykit::PolyMesh& mesh, const std::unordered_set<Edge, Plykit::EdgeHash>& boxed) {
  std::vector<Edge> edges;
  // Two faces that share an edge both list it, so the second insert fails and the edge is skipped.
  // Walking the faces rather than the boxed set keeps the order free of hashing.
  std::unordered_set<Edge, Plykit::EdgeHash> seen;
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges())
      if (boxed.count(edge) && seen.insert(edge).second) edges.push_back(edge);
  return edges;
}

// Edge k of face j, when the mesh has both.
std::optional<Edge> EdgeAt(const PolyMeshComponent& mesh, int face, int edge) {
  const Plykit::FaceList& faces = mesh.Mesh().Faces();
  // The sign is checked before the cast, since a negative index would turn into a huge unsigned
  // one. With 6 faces, 0 to 5 pass, and -1 and 6 give no edge.
  if (face < 0 || face >= static_cast<int>(faces.size())) return std::nullopt;
  const std::vector<Edge>& edges = faces[static_cast<std::size_t>(face)]->Edges();
  if (edge < 0 || edge >= static_cast<int>(edges.size())) return std::nullopt;
  return edges[static_cast<std::size_t>(edge)];
}

}  // namespace

// Gives back a record of what changed per scene object: the edges taken out and the edges put in.
// Null means that there was no camera, no overlay or nothing in the box.
IMeshEditor::Selection PKEdgeEditor::Select(VornEngine::Camera* camera, VornEngine::Rect rect,
                                            VornEngine::Rect uiRootRect,
                                            const std::vector<VornEngine::SceneObject*>& objects, bool depthTest,
                                            MeshEditorSelectionMode mode) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!camera || !overlay) return nullptr;
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> refs(objects.begin(), objects.end());
  const PickedEdges picked = PKUtility::PickEdges(*camera, rect, uiRootRect, refs, depthTest);
  if (picked.empty()) return nullptr;
  auto record = std::make_shared<MeshSelection>();
  for (const auto& [mesh, boxed] : picked) {
    if (!mesh || !mesh->SceneObject()) continue;
    std::vector<Edge> selected, unselected;
    // Sorted by their state before either change runs, so that Difference flips each edge once.
    // With A selected and B not, boxing both removes A and adds B; asking again after the removal
    // would add A back.
    for (const Edge& edge : Widened(*mesh, InFaceOrder(mesh->Mesh(), boxed)))
      (overlay->IsSelected(*mesh, edge) ? selected : unselected).push_back(edge);
    VornEngine::SceneObject* object = mesh->SceneObject();
    const bool removes = mode == MeshEditorSelectionMode::Substract || mode == MeshEditorSelectionMode::Difference;
    const bool adds = mode == MeshEditorSelectionMode::Add || mode == MeshEditorSelectionMode::Difference;
    // An empty change is not passed on: an empty Add would list an unselected mesh as selected.
    if (removes) {
      if (!selected.empty()) overlay->Remove(*mesh, &selected);
      // The list is moved only after Remove has read it. An empty list is recorded too, although
      // Remove was not called for it.
      record->UnselectedEdges.Set(object, std::make_shared<std::vector<Edge>>(std::move(selected)));
    }
    if (adds) {
      // If the removal above took the mesh's last selected edge, the mesh has left the overlay,
      // and this enters it again with a new one.
      if (!unselected.empty()) overlay->Add(*mesh, unselected);
      record->SelectedEdges.Set(object, std::make_shared<std::vector<Edge>>(std::move(unselected)));
    }
  }
  return record;
}

// Stops quietly at the first mesh whose work fails; the meshes before it keep their change.
void PKEdgeEditor::SelectIndex(std::int32_t mesh, std::int32_t face, std::int32_t edge, std::int32_t,
                               bool multiSelect) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay) return;
  // Held in a local list, because Add and Remove below can change which meshes the overlay has.
  const std::vector<PolyMeshComponent*> meshes = overlay->Meshes();
  try {
    for (int i = 0; i < static_cast<int>(meshes.size()); ++i) {
      PolyMeshComponent& visited = *meshes[static_cast<std::size_t>(i)];
      // The mesh index is a position in this list. For the other meshes nothing is chosen, so
      // without multiSelect they lose their whole selection and leave the overlay, while with it
      // they keep theirs.
      const std::optional<Edge> chosen = i == mesh ? EdgeAt(visited, face, edge) : std::nullopt;
      if (multiSelect) {
        if (chosen && overlay->IsSelected(visited, *chosen)) {
          const std::vector<Edge> removed{*chosen};
          overlay->Remove(visited, &removed);
        } else if (chosen) {
          overlay->Add(visited, std::vector<Edge>{*chosen});
        }
      } else {
        // Added before the others go, so that a mesh keeping only the chosen edge never leaves the overlay.
        if (chosen) overlay->Add(visited, std::vector<Edge>{*chosen});
        // Copied out first: Remove erases from the very list that GetEdges points to.
        std::vector<Edge> others;
        if (const std::vector<Edge>* selected = overlay->GetEdges(visited))
          std::copy_if(selected->begin(), selected->end(), std::back_inserter(others),
                       [&](const Edge& e) { return !chosen || e != *chosen; });
        // Remove drops a mesh that ends with no selected edges, even when handed an empty list, so
        // the check keeps a mesh that was already empty in the overlay.
        if (!others.empty()) overlay->Remove(visited, &others);
      }
      EditorSteps::Rebuild(visited);
    }
  } catch (const std::exception&) {
  }
}

void PKEdgeEditor::ModifySelection(VornEngine::SceneObject* object, bool addTrueRemoveFalse,
                                   bool clearSelectionFirst) {
  PKEdgeSelection* overlay = m_edgeSelection.Get();
  if (!overlay || !object) return;
  // Gathered before the clear, which drops the overlay's meshes.
  const std::vector<PolyMeshComponent*> meshes = EditorSteps::WithMeshOf(OrderedMeshes(), *object);
  if (clearSelectionFirst) overlay->Clear();
  for (PolyMeshComponent* mesh : meshes) {
    if (mesh->SceneObject() != object) continue;
    if (addTrueRemoveFalse) {
      // The predicate accepts every face, so the whole mesh is passed to PerimeterEdges.
      overlay->Add(*mesh, EditorSteps::PerimeterEdges(mesh->Mesh(), [](const Plykit::Face&) { return true; }));
      EditorSteps::Rebuild(*mesh);
    } else {
      // Null stands for all selected edges, so the mesh leaves the overlay. After a clear it has
      // no overlay and the call does nothing.
      overlay->Remove(*mesh, nullptr);
    }
  }
}

}  // namespace Arbelt::PlykitIntegration
