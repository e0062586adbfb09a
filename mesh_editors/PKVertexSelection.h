#pragma once
// The vertex editor's selection and its display: per mesh with selected vertices, the indexes in the order they
// were added and a dot overlay with a dot at every vertex of that mesh, grey, the selected ones (with every vertex
// coincident with them) yellow, beside the mesh's dark wire. It also keeps the pick anchor the editor turns into the
// pivot: the last selected vertex's position and normal and the running centre of mass of all selected vertices.
//
// The anchor keeps the mesh it was taken from, so a vertex added to an earlier mesh anchors the handle on that
// mesh. An overlay whose mesh's vertex count changed since its last full build is built in full again and its
// selection repainted. Indexes the mesh does not have are never selected.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "mesh/model/OrderedMap.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/FiniteBox.h"
#include "mesh_editors/PKEdgeShower.h"
#include "mesh_editors/PickAnchor.h"
#include "mesh_editors/SelectedMeshes.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PKVertexSelection : public VornEngine::ScriptBehaviour {
 public:
  using MeshRef = VornEngine::Ref<Plykit::PolyMeshComponent>;

  // ---- Queries ----
  // The mesh that entered the selection last, or null.
  Plykit::PolyMeshComponent* LastMesh() const { return m_meshes.LastMesh(); }
  // World space; zero without a mesh.
  VornEngine::Vector3 LastPosition() const;
  // In the anchor mesh's space; zero without a mesh.
  VornEngine::Vector3 LastPositionLocal() const;
  // World direction, unit length or zero.
  VornEngine::Vector3 LastNormal() const;
  VornEngine::Vector3 CenterOfMass() const { return m_anchor.CenterOfMass(); }
  int VerticesCount() const { return m_anchor.Count(); }
  int MeshesCount() const { return m_meshes.Count(); }
  // In the order they entered the selection.
  std::vector<Plykit::PolyMeshComponent*> Meshes() const { return m_meshes.Meshes(); }
  const std::vector<VornEngine::Ref<PKMesh>>& PKMeshes() const { return m_meshes.PKMeshes(); }
  static bool IsGeometryShadersSupported();
  bool IsSelected(const Plykit::PolyMeshComponent& mesh, int index) const;
  // The mesh's selected vertices in the order added, or null.
  const std::vector<int>* GetVertices(const Plykit::PolyMeshComponent& mesh) const;
  // KeyNotFoundException for a mesh not in the selection.
  int GetVerticesCount(const Plykit::PolyMeshComponent& mesh) const;

  // ---- Changes ----
  // The first Add of a mesh makes its overlay and raises Selected, even when nothing is new; only new indexes
  // count.
  void Add(Plykit::PolyMeshComponent& mesh, std::span<const int> indexes);
  // Null removes every vertex of the mesh; an emptied mesh loses its overlay and wire and raises Unselected.
  void Remove(Plykit::PolyMeshComponent& mesh, const std::vector<int>* indexes);
  void Clear();
  // As Clear and then Add of each list in turn, but a mesh selected before and after keeps its overlay and wire:
  // its old selection is painted back and its dots and wire follow the mesh, so nothing is made again.
  void Set(std::span<const std::pair<Plykit::PolyMeshComponent*, std::span<const int>>> lists);
  // Only on a mesh in the selection.
  void Hover(Plykit::PolyMeshComponent& mesh, int index);
  void Leave();
  // After the editor moved vertices: the overlays follow and the anchor becomes the given world values.
  void Synchronize(VornEngine::Vector3 centerOfMass, VornEngine::Vector3 lastPosition, VornEngine::Vector3 lastNormal);
  void CopyTransform(const VornEngine::Transform&, const VornEngine::Transform&) {}

  VornEngine::Color m_color{0.33f, 0.33f, 0.33f, 1};
  VornEngine::Color m_selectedColor{1, 0.92156863f, 0.015686275f, 1};
  VornEngine::Color m_hoverColor{1, 1, 0, 0.75f};
  float m_scale = 20;
  float m_zWrite = 12;
  float m_wiggleX = -10;
  float m_wiggleY = -10;
  VornEngine::CompareFunction m_zTest = VornEngine::CompareFunction::LessEqual;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct Overlay {
    VornEngine::Ref<VornEngine::SceneObject> object;
    VornEngine::Ref<VornEngine::MeshFilter> filter;
    VornEngine::Ref<PKEdgeShower> wire;
    std::unordered_set<int> indexes;
    std::vector<int> list;
    // The mesh's vertex count at the last full build.
    int vertexCount = -1;
    // For following moves: the mesh positions the dots were last written from, how many dot corners the target
    // then held, and its version after that write. Moves and repaints send only the corners they change.
    std::vector<VornEngine::Vector3> read;
    std::size_t corners = 0;
    std::uint64_t targetVersion = 0;
    // The box of the drawn dots, followed through the moves once measured.
    FiniteBox box;
    bool boxMeasured = false;
  };

  Overlay* Find(const Plykit::PolyMeshComponent& mesh) const { return m_meshes.Find(mesh); }
  std::shared_ptr<Overlay> MakeOverlay(Plykit::PolyMeshComponent& mesh);
  // Positions only, unless the mesh's vertex count changed: then in full with the selection repainted.
  void BuildDotMesh(const Plykit::PolyMeshComponent& mesh, Overlay& overlay, bool positionsOnly);
  // A positions-only build as rewrites of the moved vertices' dots alone; false, nothing done, unless the target
  // holds what the last build wrote.
  static bool MoveDots(const Plykit::PolyMesh& mesh, Overlay& overlay, VornEngine::Mesh& target);
  // Keeps what MoveDots compares with next time.
  static void Remember(const Plykit::PolyMesh& mesh, Overlay& overlay, const VornEngine::Mesh& target);
  // Every vertex coincident with the indexes (those the mesh has) gets the colour; a stale overlay is built anew
  // first.
  void Paint(const Plykit::PolyMeshComponent& mesh, Overlay& overlay, std::span<const int> indexes,
             VornEngine::Color color);
  void Recolor(const Plykit::PolyMeshComponent& mesh, Overlay& overlay, std::span<const int> indexes,
               VornEngine::Color color);
  void DestroyOverlay(Overlay& overlay);
  void TakeAnchor(const Plykit::PolyMeshComponent& mesh, int index);
  // Takes the removed vertices off the count and the centre of mass, last to first.
  void Uncount(const Plykit::PolyMeshComponent& mesh, std::span<const int> removed);

  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Ref<PKBaseEditor> m_editor;
  SelectedMeshes<Overlay> m_meshes;
  int m_hoveredIndex = -1;
  MeshRef m_hoveredMesh;
  // The last position and normal, the centre of mass and the count of selected vertices.
  PickAnchor m_anchor;
};

}  // namespace Arbelt::PlykitIntegration
