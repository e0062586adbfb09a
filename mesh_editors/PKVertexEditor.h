#pragma once
// The vertex mode of the element editors: picks whole shared-vertex groups by tap (with a ring of offsets for near
// misses), rectangle and material, places the handles on the selection, moves, rotates and scales the selected
// vertices while a handle is dragged, and runs the vertex commands. The selection lives in its overlay,
// PKVertexSelection, on the same object. The modelling tool drives it only through IMeshEditor and records the undo;
// this editor records none.

#include <functional>
#include <vector>

#include "mesh_editors/ElementHandles.h"
#include "mesh_editors/PKVertexSelection.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "platform/engine/Ref.h"
#include "platform/plykit/SceneSelection.h"

namespace Arbelt::PlykitIntegration {

class PKVertexEditor : public PKBaseEditor {
 public:
  // ---- Handle placement ----
  bool HasSelection() const override;
  VornEngine::Vector3 Position() override;
  // A move: no threshold.
  void SetPosition(VornEngine::Vector3 position) override { MoveTo(position); }
  VornEngine::Vector3 Normal() override;
  VornEngine::Quaternion Rotation() override;
  VornEngine::SceneObject* Target() override;
  // The world box of the selected vertices, scaled and moved with their objects but not rotated.
  VornEngine::Vector3 GetBounds() override;

  // ---- Selection (PKVertexEditor.cpp) ----
  // A tap that reaches no vertex within 80 pixels changes nothing and answers null.
  Selection Select(VornEngine::Camera* camera, VornEngine::Vector3 pointer, bool shift, bool ctrl,
                   bool depthTest) override;
  // Null when no group lies in the rectangle; otherwise the change, even when empty.
  Selection Select(VornEngine::Camera* camera, VornEngine::Rect rect, VornEngine::Rect uiRootRect,
                   const std::vector<VornEngine::SceneObject*>& objects, bool depthTest,
                   MeshEditorSelectionMode mode) override;
  Selection Select(const VornEngine::Material* material) override;
  Selection Unselect(const VornEngine::Material* material) override;
  // Skips meshes marked as destroyed and indexes a mesh does not have.
  void SetSelection(const Selection& selection) override;
  Selection GetSelection() override;
  // Null when nothing was selected.
  Selection ClearSelection() override;
  // A mesh position or vertex outside the selected meshes changes nothing.
  void SelectIndex(std::int32_t mesh, std::int32_t face, std::int32_t edge, std::int32_t index,
                   bool multiSelect) override;
  void ModifySelection(VornEngine::SceneObject* object, bool addTrueRemoveFalse, bool clearSelectionFirst) override;
  bool HasAllConnectedSelected() override;

  // ---- Selection commands (PKVertexEditorCommands.cpp; each mesh committed after its change) ----
  // Every position of each selected mesh, connected or not.
  void SelectAllConnected() override;
  void SelectNone() override;
  void InvertSelection() override;
  void GrowSelection() override;
  void ShrinkSelection() override;
  void SelectHoles() override;
  void SelectUVGroup() override;
  void SelectAutoUVs() override;

  // ---- Element commands (PKVertexEditorCommands.cpp) ----
  // Onto the last selected vertex, or onto the centre in centre mode.
  void CollapseVertices() override;
  void ConnectVertices() override;
  void WeldVertices(float distance) override;
  // Only the first of the split vertices stays selected.
  void SplitVertices() override;
  // Every face touching a selected vertex; leaves the selection as it was (the tool clears it right after).
  void Delete() override;
  // Fills the holes whose whole border is selected; true when a face was made.
  bool FillHoles() override;
  // Fills holes; when none was filled, one polygon per mesh from its selected vertices.
  bool MakeFaces() override;
  void SetPivot() override;
  // The local distance between the two selected positions of a mesh, the largest over the meshes; -1 unless every
  // mesh has exactly two.
  float MeasureDistance() override;
  std::shared_ptr<MeshEditorState> GetState(bool recordUV) override;
  void SetState(const std::shared_ptr<MeshEditorState>& state) override;

  // ---- Handle drags ----
  void EndMove() override;
  void MoveToTool(VornEngine::Vector3 target) override { MoveTo(target); }
  void BeginRotate(VornEngine::Quaternion initialRotation) override;
  // Absolute for the drag: every step starts from what BeginRotate captured.
  void Rotate(VornEngine::Quaternion rotation) override;
  void EndRotate() override;
  // Without a modelling tool registered, logs a warning and does nothing.
  void RotateTool(VornEngine::Quaternion rotation) override;
  void BeginScale() override;
  void Scale(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) override;
  void EndScale() override;
  void ScaleTool(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) override;

  // ---- UV commands (selection untouched; only the UV transform rebuilds the mesh) ----
  // Moves the selected vertices' UVs; warns on the next frame, once, when one of them lies on an automatic face.
  void TransformUVs(const UVHandleSizeChange& change) override;
  // On the faces whose vertices all belong to selected groups.
  VornEngine::Routine UVSmartUnwrap(float angle, float padding, UnwrapProgress progress) override;
  void UVProjectNormal() override;
  void UVProjectBox() override;
  void UVProjectSphere() override;
  void UVReset() override;

  PKVertexSelection* VertexSelection() const { return m_vertexSelection.Get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Every selected vertex as unselected.
  Selection ReadSelection() const;
  // Runs the work on each mesh selected when it starts, in selection order, with a copy of its selected vertices.
  using MeshWork = std::function<void(Plykit::PolyMeshComponent&, const std::vector<int>&)>;
  void ForEachSelectedMesh(const MeshWork& work);
  // The first vertex of every shared-vertex group: one per position.
  static std::vector<int> FirstOfEachGroup(const Plykit::PolyMesh& mesh);
  // The faces all of whose vertices lie in groups the selection touches.
  static Plykit::FaceList UVFaces(const Plykit::PolyMeshComponent& mesh, const std::vector<int>& selected);
  // A mesh without faces has its object deleted (undoably); true then.
  static bool DeleteIfEmpty(Plykit::PolyMeshComponent& mesh);
  // The new faces become the package's selected faces and take their neighbours' slot, UV settings and winding;
  // then the mesh is committed.
  static void AdoptNeighbours(Plykit::PolyMeshComponent& mesh, const Plykit::FaceList& created);
  void MoveTo(VornEngine::Vector3 target);
  // What a drag moves on a mesh: its selected vertices.
  ElementHandles<PKVertexSelection>::Vertices SelectedVertices() const;

  VornEngine::Ref<PKVertexSelection> m_vertexSelection;
  Plykit::SceneSelection m_selection;
  // The vertices a rotate or scale moves with their world positions, the last position and the inverse starting
  // rotation when it began.
  ElementHandles<PKVertexSelection> m_handles;
};

}  // namespace Arbelt::PlykitIntegration
