#pragma once
// The one value in which element selections travel: which faces, edges and vertices of which mesh objects are
// selected (or, for a selection step's result, added and removed). Elements are indexes into the object's package
// mesh. The copy constructor shares the element lists; every operation here replaces whole entries.

#include <memory>
#include <span>
#include <vector>

#include "mesh/model/OrderedMap.h"
#include "mesh/model/PKEdge.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/plykit/Edge.h"

namespace Arbelt::PlykitIntegration {

class MeshSelection {
 public:
  using Object = VornEngine::Ref<VornEngine::SceneObject>;
  using IndexList = std::shared_ptr<std::vector<int>>;
  using EdgeList = std::shared_ptr<std::vector<Plykit::Edge>>;
  using IndexMap = OrderedMap<Object, IndexList>;
  using EdgeMap = OrderedMap<Object, EdgeList>;

  MeshSelection() = default;
  // New maps holding the same keys and the same list objects.
  MeshSelection(const MeshSelection& other) = default;
  MeshSelection& operator=(const MeshSelection&) = delete;

  // ---- Queries (entries are counted, not elements) ----
  bool HasFaces() const { return !SelectedFaces.empty() || !UnselectedFaces.empty(); }
  bool HasEdges() const { return !SelectedEdges.empty() || !UnselectedEdges.empty(); }
  bool HasVertices() const { return !SelectedIndices.empty() || !UnselectedIndices.empty(); }
  // The live PKMesh of each key of the Selected maps (faces, then edges, then vertices), each object once.
  std::vector<PKMesh*> GetSelectedMeshes() const;
  std::vector<VornEngine::SceneObject*> GetSelectedObjects() const;
  // The object's Selected entry; KeyNotFoundException without one.
  const std::vector<int>& GetFaces(const PKMesh& mesh) const;
  const std::vector<int>& GetIndices(const PKMesh& mesh) const;
  // Per selected edge the position of the first PKMesh::Edges() record with the same ends in the same order, or -1.
  std::vector<int> GetEdges(PKMesh& mesh) const;
  // Fall back instead of failing: empty lists, or elements derived from the other kinds.
  std::vector<int> GetFacesDynamic(const PKMesh& mesh) const;
  std::vector<Plykit::Edge> GetEdgesDynamic(PKMesh& mesh) const;
  std::vector<int> GetIndicesDynamic(PKMesh& mesh) const;

  // ---- Setting ----
  void SetFaces(const PKMesh& mesh, std::span<const int> faces);
  void SetEdges(const PKMesh& mesh, std::span<const PKEdge> edges);
  void SetIndices(const PKMesh& mesh, std::span<const int> indices);

  // ---- Transformations ----
  // Swaps the Selected and Unselected halves of every kind in place; returns this record.
  MeshSelection& Invert();
  // New records converted to one kind; this record is left as it is.
  std::shared_ptr<MeshSelection> ToFaces(bool invert, bool partial) const;
  std::shared_ptr<MeshSelection> ToEdges(bool invert, bool partial) const;
  std::shared_ptr<MeshSelection> ToVertices(bool invert) const;

  IndexMap SelectedFaces;
  IndexMap UnselectedFaces;
  EdgeMap SelectedEdges;
  EdgeMap UnselectedEdges;
  IndexMap SelectedIndices;
  IndexMap UnselectedIndices;

};

}  // namespace Arbelt::PlykitIntegration
