#pragma once
// The face editor's selection and its display: per mesh the selected faces in selection order, one translucent
// highlight mesh copying every selected face (positions and triangles only, all its shader reads), a wire with
// face-centre dots on every mesh with a selected face, and the anchor the editor turns into its handle: the running
// centre of mass, the centre and normal of the last selected face and that face's mesh. Lives on the face editor's
// object, beside it; owns its highlight mesh.
//
// A mesh stays listed (with an empty face list, no Unselected raised) when its faces are removed one at a time,
// until Remove(mesh) or Clear; the editor's bevel and inset walk the mesh table while removing faces and rely on it.

#include <memory>
#include <unordered_map>
#include <vector>

#include "mesh/model/OrderedMap.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/PKEdgeShower.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PKFaceSelection : public VornEngine::ScriptBehaviour {
 public:
  using MeshRef = VornEngine::Ref<Plykit::PolyMeshComponent>;
  using HighlightFace = std::shared_ptr<Plykit::Face>;

  // One selected mesh's faces; the three lists run in parallel.
  struct FaceList {
    // How many index-list entries of the selected faces name each vertex; its keys are the distinct selected
    // vertices.
    OrderedMap<int, int> Indexes;
    // Selected face indexes in selection order.
    std::vector<int> Faces;
    // Each face's index list as it was when the face was added.
    std::vector<std::vector<int>> FaceIndexes;
    // Each face's copy in the highlight mesh.
    std::vector<HighlightFace> SelectionFaces;
  };

  PKFaceSelection() = default;

  // ---- Queries ----
  int FacesCount() const { return static_cast<int>(m_selectionFaces.size()); }
  int MeshesCount() const { return static_cast<int>(m_meshToFaces.size()); }
  // In table order, meshes whose faces were all removed one at a time included.
  std::vector<Plykit::PolyMeshComponent*> Meshes() const;
  const std::vector<VornEngine::Ref<PKMesh>>& PKMeshes() const { return m_pkMeshes; }
  Plykit::PolyMeshComponent* LastMesh() const { return m_lastMesh.Get(); }
  VornEngine::Vector3 LastPosition() const;
  VornEngine::Vector3 CenterOfMass() const;
  // Unit length, or zero for a normal of length 1e-5 or less.
  VornEngine::Vector3 LastNormal() const;
  bool IsRendererEnabled() const;
  void SetIsRendererEnabled(bool enabled);
  bool IsSelected(const Plykit::PolyMeshComponent& mesh, int face) const;
  // Empty when the mesh is not selected.
  std::vector<int> GetFaces(const Plykit::PolyMeshComponent& mesh) const;
  // Only for selected meshes (KeyNotFoundException otherwise).
  std::vector<int> GetIndexes(const Plykit::PolyMeshComponent& mesh) const;

  // ---- Changes ----
  // The mesh gets its wire before the face index is checked.
  void Add(Plykit::PolyMeshComponent& mesh, int face);
  void Remove(Plykit::PolyMeshComponent& mesh, int face);
  // Every face of the mesh, and the mesh from the table.
  void Remove(Plykit::PolyMeshComponent& mesh);
  void Clear();
  // Inside a batch additions and removals do not rebuild the highlight; EndChange rebuilds it once. A mesh that
  // leaves the selection inside a batch (a clear included) and comes back in it keeps its wire, brought up to date
  // at EndChange, instead of having it thrown away and built again from nothing; EndChange destroys the wires of
  // the meshes that stayed out.
  void BeginChange() { m_isChanging = true; }
  void EndChange();
  // After the meshes moved: re-reads every highlight vertex and takes over the anchor (world points). Only the
  // positions are sent again unless faces were added or removed since the highlight was last written.
  void Synchronize(VornEngine::Vector3 centerOfMass, VornEngine::Vector3 lastPosition);
  // Writes the highlight's positions and triangles.
  void RebuildSelectionMesh();
  // The drawn highlight.
  const VornEngine::Mesh* HighlightMesh() const { return m_highlightMesh.Get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Vector3 OverlayPoint(const Plykit::PolyMeshComponent& mesh, int vertex) const;
  VornEngine::Vector3 Centre(const Plykit::Face& face) const;
  VornEngine::Vector3 Normal(const Plykit::Face& face) const;
  void TakeAnchorFrom(const HighlightFace& face);
  // Destroys the wire, or parks it while a batch is open.
  void DestroyWire(const MeshRef& mesh);
  // The parked wire taken back, or a new one.
  void EnsureWire(Plykit::PolyMeshComponent& mesh);

  VornEngine::Ref<VornEngine::Mesh> m_highlightMesh;
  // Faces were added or removed since the highlight's triangles were written.
  bool m_highlightFacesChanged = false;
  OrderedMap<MeshRef, std::unordered_map<int, HighlightFace>> m_faceToSelectionFace;
  std::unordered_map<const Plykit::Face*, MeshRef> m_selectionFaceToMesh;
  std::vector<VornEngine::Vector3> m_selectionVertices;
  std::vector<HighlightFace> m_selectionFaces;
  OrderedMap<MeshRef, std::shared_ptr<FaceList>> m_meshToFaces;
  std::vector<VornEngine::Ref<PKMesh>> m_pkMeshes;
  bool m_isChanging = false;
  VornEngine::Color m_color{1, 0.92156863f, 0.015686275f, 1};
  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Vector3 m_lastPosition = VornEngine::Vector3::zero;
  VornEngine::Vector3 m_lastNormal = VornEngine::Vector3::forward;
  MeshRef m_lastMesh;
  VornEngine::Vector3 m_centerOfMass = VornEngine::Vector3::zero;
  VornEngine::Ref<PKBaseEditor> m_editor;
  VornEngine::Ref<VornEngine::MeshRenderer> m_renderer;
  OrderedMap<MeshRef, VornEngine::Ref<PKEdgeShower>> m_edgeShowers;
  // Inside a batch: the wires of meshes that left the selection, and those taken back, to bring up to date.
  OrderedMap<MeshRef, VornEngine::Ref<PKEdgeShower>> m_parkedWires;
  std::vector<VornEngine::Ref<PKEdgeShower>> m_keptWires;
};

}  // namespace Arbelt::PlykitIntegration
