#pragma once
// The edge mode of the element editors: picks edges by tap and material (an edge always with the copies that
// neighbouring faces own), places the handles on the selection and moves, rotates and scales the selected edges
// while a handle is dragged. The selection lives in its overlay, PKEdgeSelection, on the same object. The modelling
// tool drives it only through IMeshEditor and records the undo; this editor records none.

#include <functional>
#include <span>
#include <vector>

#include "mesh_editors/ElementHandles.h"
#include "mesh_editors/PKEdgeSelection.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "platform/engine/Ref.h"

namespace Arbelt::PlykitIntegration {

class PKEdgeEditor : public PKBaseEditor {
 public:
  // ---- Handle placement ----
  bool HasSelection() const override;
  VornEngine::Vector3 Position() override;
  // A move: no threshold.
  void SetPosition(VornEngine::Vector3 position) override { MoveTo(position); }
  VornEngine::Vector3 Normal() override;
  VornEngine::Quaternion Rotation() override;
  VornEngine::SceneObject* Target() override;
  // The world box of the selected edges' ends, scaled and moved with their objects but not rotated.
  VornEngine::Vector3 GetBounds() override;

  // ---- Selection ----
  Selection Select(VornEngine::Camera* camera, VornEngine::Vector3 pointer, bool shift, bool ctrl,
                   bool depthTest) override;
  // The boxed edges with their copies join, leave or swap by the mode (PKEdgeEditorSelection.cpp); a record, maybe of
  // empty lists, whenever the box reached a mesh.
  Selection Select(VornEngine::Camera* camera, VornEngine::Rect rect, VornEngine::Rect uiRootRect,
                   const std::vector<VornEngine::SceneObject*>& objects, bool depthTest,
                   MeshEditorSelectionMode mode) override;
  Selection Select(const VornEngine::Material* material) override;
  Selection Unselect(const VornEngine::Material* material) override;
  // Edge `edge` of face `face` of the mesh-th overlay mesh, alone (not widened): toggled with multiSelect, else the
  // only edge left selected anywhere (then every edge goes when it does not exist).
  void SelectIndex(std::int32_t mesh, std::int32_t face, std::int32_t edge, std::int32_t index,
                   bool multiSelect) override;
  void ModifySelection(VornEngine::SceneObject* object, bool addTrueRemoveFalse, bool clearSelectionFirst) override;
  // Adds the record's edges as they are (not widened), skipping meshes marked as destroyed.
  void SetSelection(const Selection& selection) override;
  Selection GetSelection() override;
  // Null when nothing was selected.
  Selection ClearSelection() override;
  bool HasAllConnectedSelected() override;

  // ---- Commands (each mesh rebuilt right after its work; nothing without a selected mesh) ----
  // Deletes every face touching a selected edge; leaves the overlay as it was (the tool clears it right after).
  void Delete() override;
  void SetPivot() override;
  void SelectHoles() override;
  void SelectEdgeLoop() override;
  void SelectEdgeRing() override;
  void GrowSelection() override;
  void ShrinkSelection() override;
  // Only on meshes with a selected edge.
  void InvertSelection() override;
  void SelectAllConnected() override;
  void SelectNone() override;
  void SelectUVGroup() override;
  void SelectAutoUVs() override;
  std::shared_ptr<MeshEditorState> GetState(bool recordUV) override;
  void SetState(const std::shared_ptr<MeshEditorState>& state) override;

  // ---- Topology commands (each mesh rebuilt right after its work; nothing without a selected mesh) ----
  // Extrudes one edge of every selected coincident group; the edges made replace the selection (with several
  // meshes, the last mesh's; the meshes that left it are told of their change all the same).
  void Extrude(float distance) override;
  // Exactly 0 extrudes by 0.001, so that the scale drag begun with it has a new edge to scale.
  void OverrideExtrude(float distance) override;
  // The bridge faces' edges replace the bevelled edges, whose ends the bevel renumbers; a mesh that bevels nothing
  // keeps its selection.
  void Bevel(float size) override;
  void Subdivide() override { Subdivide(1); }
  // A count outside 1..512 changes nothing.
  void Subdivide(std::int32_t subdivisions) override;
  // On each mesh with exactly two selected edge values (one inner edge counts two): the face between them, whose
  // edges replace them. Whether a face was made.
  bool BridgeEdges() override;
  void ConnectEdges() override;
  // Cuts a new loop through the ring of the selected edges and selects it.
  void InsertEdgeLoop() override;
  // Dissolves the loop through the one selected edge, leaving the last mesh listed with no edges (the others are
  // told of their change). False, with nothing changed, without a selected edge, with more than one, or when any
  // mesh's loop is shorter than two edges or runs through non-manifold geometry (a loop edge of more than two
  // faces, or a face on two loop edges).
  bool RemoveEdgeLoop() override;
  // Fills each hole whose border is wholly selected; the selection stays. Whether a face was made.
  bool FillHoles() override;
  // A bridge, else filled holes, else per mesh one face over the selected edges' ends; the selection stays.
  bool MakeFaces() override;

  // ---- UV commands (no notification; nothing without a selected mesh) ----
  // Moves the UVs of the selected edges' distinct ends and rebuilds each mesh; warns on the next frame, once, when
  // one of them lies on a face with automatic UVs.
  void TransformUVs(const UVHandleSizeChange& change) override;
  // The smart unwrap of the faces the selected edges' ends cover, mesh after mesh; "No faces selected, select more
  // edges" when it ends having projected nothing.
  VornEngine::Routine UVSmartUnwrap(float angle, float padding, UnwrapProgress progress) override;
  // These four leave the mesh unrebuilt: the caller refreshes.
  void UVProjectNormal() override;
  void UVProjectBox() override;
  void UVReset() override;
  // On the distinct ends themselves, not on covered faces.
  void UVProjectSphere() override;

  // ---- Handle drags ----
  void EndMove() override;
  void MoveToTool(VornEngine::Vector3 target) override { MoveTo(target); }
  void BeginRotate(VornEngine::Quaternion initialRotation) override;
  void Rotate(VornEngine::Quaternion rotation) override;
  void EndRotate() override;
  // Without a modelling tool registered, logs a warning and does nothing.
  void RotateTool(VornEngine::Quaternion rotation) override;
  void BeginScale() override;
  void Scale(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) override;
  void EndScale() override;
  void ScaleTool(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) override;

  PKEdgeSelection* EdgeSelection() const { return m_edgeSelection.Get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The overlay's meshes, the last picked mesh last.
  std::vector<Plykit::PolyMeshComponent*> OrderedMeshes() const;
  // Every selected edge as unselected.
  Selection ReadSelection() const;
  // Runs the work on every selected mesh in the usual order with a copy of its selected edges.
  using MeshWork = std::function<void(Plykit::PolyMeshComponent&, const std::vector<Plykit::Edge>&)>;
  void ForEachSelectedMesh(const MeshWork& work);
  // Each selected edge with its coincident copies.
  std::vector<Plykit::Edge> Widened(Plykit::PolyMeshComponent& mesh, std::span<const Plykit::Edge> edges);
  void MoveTo(VornEngine::Vector3 target);

  VornEngine::Ref<PKEdgeSelection> m_edgeSelection;
  ElementHandles<PKEdgeSelection> m_handles;
};

}  // namespace Arbelt::PlykitIntegration
