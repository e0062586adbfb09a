#pragma once
// The edge editor's selection and its display: per mesh with a selected edge, the edges in the order they were
// added and a line overlay drawing every edge of that mesh as a strip, grey, with the selected ones (and the copies
// of them that neighbouring faces own) in yellow. It also keeps the pick anchor the editor turns into the pivot:
// the last picked edge's midpoint and normal and the running centre of mass of all selected edges.
//
// Each mesh keeps its own coincident groups and vertex-to-strip table, and the anchor keeps the mesh it was taken
// from, so selections on several meshes colour and anchor correctly. An overlay whose mesh's topology changed since
// its last full build is built in full again (tables, geometry, the colours of its selection).

#include <memory>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "mesh/model/OrderedMap.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/CoincidentEdgeTable.h"
#include "mesh_editors/EdgeStripMesh.h"
#include "mesh_editors/PickAnchor.h"
#include "mesh_editors/SelectedMeshes.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PKEdgeSelection : public VornEngine::ScriptBehaviour {
 public:
  using MeshRef = VornEngine::Ref<Plykit::PolyMeshComponent>;
  using EdgeSet = std::unordered_set<Plykit::Edge, Plykit::EdgeHash>;

  // ---- Queries ----
  Plykit::PolyMeshComponent* LastMesh() const { return m_meshes.LastMesh(); }
  // World space; zero without a mesh.
  VornEngine::Vector3 LastPosition() const;
  // World direction, unit length or zero.
  VornEngine::Vector3 LastNormal() const;
  VornEngine::Vector3 CenterOfMass() const { return m_anchor.CenterOfMass(); }
  int EdgesCount() const { return m_anchor.Count(); }
  int MeshesCount() const { return m_meshes.Count(); }
  std::vector<Plykit::PolyMeshComponent*> Meshes() const { return m_meshes.Meshes(); }
  const std::vector<VornEngine::Ref<PKMesh>>& PKMeshes() const { return m_meshes.PKMeshes(); }
  static bool IsGeometryShadersSupported();
  bool IsSelected(const Plykit::PolyMeshComponent& mesh, const Plykit::Edge& edge) const;
  // The mesh's selected edges in the order added, or null.
  const std::vector<Plykit::Edge>* GetEdges(const Plykit::PolyMeshComponent& mesh) const;
  // KeyNotFoundException for a mesh without a selection.
  int GetEdgesCount(const Plykit::PolyMeshComponent& mesh) const;
  // The distinct union, in first-seen order, of each edge's group of copies on the mesh (the edge itself when it has
  // none).
  std::vector<Plykit::Edge> GetCoincidentEdges(const Plykit::PolyMeshComponent& mesh,
                                               std::span<const Plykit::Edge> edges);
  // Local space: the midpoint, and the unnormalised mean of the two vertex normals.
  static VornEngine::Vector3 GetPosition(const Plykit::PolyMeshComponent& mesh, const Plykit::Edge& edge);
  static VornEngine::Vector3 GetNormal(const Plykit::PolyMeshComponent& mesh, const Plykit::Edge& edge);
  // The edge's group of copies computed afresh, or a set holding only the edge when no face has it.
  static EdgeSet FindCoincidentEdges(const Plykit::PolyMesh& mesh, const Plykit::Edge& edge);

  // ---- Changes ----
  // The first Add of a mesh makes its overlay and raises Selected, even without edges; only new edges count.
  void Add(Plykit::PolyMeshComponent& mesh, std::span<const Plykit::Edge> edges);
  // Null removes every edge of the mesh; an emptied mesh loses its overlay and raises Unselected.
  void Remove(Plykit::PolyMeshComponent& mesh, const std::vector<Plykit::Edge>* edges);
  // Every edge of the mesh unselected while the mesh stays listed with its overlay, as an Add with no edges leaves
  // it: for a command that is about to renumber the mesh's vertices and then selects what it made.
  void ClearEdges(Plykit::PolyMeshComponent& mesh);
  void Clear();
  // As Clear and then Add of each list in turn, but a mesh selected before and after keeps its overlay: its strips
  // follow the mesh and its old selection is painted back, so nothing is made again.
  void Set(std::span<const std::pair<Plykit::PolyMeshComponent*, std::span<const Plykit::Edge>>> lists);
  // After the editor moved vertices: the overlays follow and the anchor becomes the given world values.
  void Synchronize(VornEngine::Vector3 centerOfMass, VornEngine::Vector3 lastPosition, VornEngine::Vector3 lastNormal);

  VornEngine::Color m_color{0.33f, 0.33f, 0.33f, 1};
  VornEngine::Color m_selectedColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  float m_scale = 6;
  float m_zWrite = 12;
  VornEngine::CompareFunction m_zTest = VornEngine::CompareFunction::LessEqual;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct Overlay {
    VornEngine::Ref<VornEngine::SceneObject> object;
    VornEngine::Ref<VornEngine::MeshFilter> filter;
    EdgeSet edges;
    std::vector<Plykit::Edge> list;
    CoincidentEdgeTable coincident;
    // The strips as last written, so a drag rewrites only the moved ones, with the strips at each mesh vertex that
    // painting reads.
    EdgeStripMesh strips;
    // The mesh's counts at the last full build.
    int vertexCount = -1;
    int edgeCount = -1;
    int faceCount = -1;
  };

  Overlay* Find(const Plykit::PolyMeshComponent& mesh) const { return m_meshes.Find(mesh); }
  std::shared_ptr<Overlay> MakeOverlay(Plykit::PolyMeshComponent& mesh);
  void BuildEdgeMesh(const Plykit::PolyMeshComponent& mesh, Overlay& overlay, bool positionsOnly);
  // The full build again when the mesh's topology changed since the last one, before the tables are read.
  void RebuildIfTopologyChanged(const Plykit::PolyMeshComponent& mesh, Overlay& overlay);
  void SetEdgesColor(Overlay& overlay, std::span<const Plykit::Edge> edges, VornEngine::Color color);
  void TakeAnchor(Plykit::PolyMeshComponent& mesh, const Plykit::Edge& edge);
  // Takes the removed edges off the count and the centre of mass, last to first.
  void Uncount(const Plykit::PolyMeshComponent& mesh, const std::vector<Plykit::Edge>& removed);
  // Every edge of the overlay uncounted and forgotten.
  void Forget(const Plykit::PolyMeshComponent& mesh, Overlay& overlay);

  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Ref<PKBaseEditor> m_editor;
  SelectedMeshes<Overlay> m_meshes;
  PickAnchor m_anchor;
};

}  // namespace Arbelt::PlykitIntegration
