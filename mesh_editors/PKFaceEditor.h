#pragma once
// The face mode of the element editors: picks faces by tap, rectangle and material, places the handles on the
// selection and moves, rotates and scales the selected faces while a handle is dragged. The selection itself lives
// in its overlay, PKFaceSelection, on the same object. The modelling tool drives it only through IMeshEditor and
// records the undo; this editor records none.

#include <functional>
#include <utility>
#include <vector>

#include "mesh_editors/PKFaceSelection.h"
#include "mesh_editors/VertexDrag.h"
#include "mesh_editors/base/PKBaseEditor.h"
#include "platform/engine/Ref.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PKFaceEditor : public PKBaseEditor {
 public:
  // ---- Handle placement ----
  bool HasSelection() const override;
  VornEngine::Vector3 Position() override;
  // Ignored within 1e-5 of the current handle point.
  void SetPosition(VornEngine::Vector3 position) override;
  VornEngine::Vector3 Normal() override;
  VornEngine::Quaternion Rotation() override;
  VornEngine::SceneObject* Target() override;
  // The world box of the selected faces' vertices, scaled and moved with their objects but not rotated.
  VornEngine::Vector3 GetBounds() override;

  // ---- Selection ----
  Selection Select(VornEngine::Camera* camera, VornEngine::Vector3 pointer, bool shift, bool ctrl,
                   bool depthTest) override;
  // The boxed faces join, leave or swap by the mode in one batch; null when the box reached no mesh.
  Selection Select(VornEngine::Camera* camera, VornEngine::Rect rect, VornEngine::Rect uiRootRect,
                   const std::vector<VornEngine::SceneObject*>& objects, bool depthTest,
                   MeshEditorSelectionMode mode) override;
  Selection Select(const VornEngine::Material* material) override;
  Selection Unselect(const VornEngine::Material* material) override;
  void SetSelection(const Selection& selection) override;
  Selection GetSelection() override;
  // Lists what was selected as unselected; an empty record, not null, when nothing was.
  Selection ClearSelection() override;
  // A mesh number outside the overlay's meshes changes nothing.
  void SelectIndex(std::int32_t mesh, std::int32_t face, std::int32_t edge, std::int32_t index,
                   bool multiSelect) override;
  void ModifySelection(VornEngine::SceneObject* object, bool addTrueRemoveFalse, bool clearSelectionFirst) override;
  std::shared_ptr<MeshEditorState> GetState(bool recordUV) override;
  void SetState(const std::shared_ptr<MeshEditorState>& state) override;

  // ---- UV commands (selection untouched; nothing without a selected mesh) ----
  // Moves the UVs of the selected faces' distinct vertices and rebuilds each mesh; warns on the next frame, once,
  // when one of them lies on a face with automatic UVs.
  void TransformUVs(const UVHandleSizeChange& change) override;
  // The smart unwrap of the selected faces, mesh after mesh; silent when it projects nothing.
  VornEngine::Routine UVSmartUnwrap(float angle, float padding, UnwrapProgress progress) override;
  // These four leave the mesh unrebuilt: the caller refreshes.
  void UVProjectNormal() override;
  void UVProjectBox() override;
  void UVProjectSphere() override;
  void UVReset() override;

  // ---- Handle drags ----
  void BeginMove() override;
  void EndMove() override;
  void MoveToTool(VornEngine::Vector3 target) override;
  void BeginRotate(VornEngine::Quaternion initialRotation) override;
  void Rotate(VornEngine::Quaternion rotation) override;
  void EndRotate() override;
  // Without a modelling tool registered, logs a warning and does nothing.
  void RotateTool(VornEngine::Quaternion rotation) override;
  void BeginScale() override;
  void Scale(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) override;
  void EndScale() override;
  void ScaleTool(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) override;

  // ---- Modelling commands (each rebuilds a mesh right after its work; none without a selected mesh) ----
  // Re-selects the same indexes, now the moved caps; 0 duplicates the faces in place.
  void Extrude(float distance) override;
  void OverrideExtrude(float distance) override { Extrude(distance); }
  // Bevels every edge of the selected faces; the selected faces stay selected, wherever the bevel moves them in the
  // face list, and every face the bevel made or rebuilt joins them.
  void Bevel(float amount) override;
  void Inset(float amount) override { Bevel(amount); }
  // Moves the selected faces of each mesh, unless that is all or none of them, into a copy of its object named
  // after it with " Detached", registered for undo as a created object; the copies' faces become the selection.
  void DetachFaces(QvCommon::IQvE& editor) override;
  // Leaves the overlay's indexes stale: the tool clears the selection right after.
  void Delete() override;
  void Subdivide() override;
  void Merge() override;
  // The smooth flag is not read: the angle says it all.
  void SmoothOperation(bool smooth, float smoothingAngle) override;
  void ConformNormals() override;
  void FlipFaceEdge() override;
  void FlipNormalFaces() override;
  void TriangulateFaces() override;
  void SetPivot() override;

  // ---- Selection commands ----
  void GrowSelectionFaces(bool iterative, bool angleGrow, float growSelectionAngle) override;
  void ShrinkSelection() override;
  // Only on meshes with a selected face.
  void InvertSelection() override;
  void SelectAllConnected() override;
  void SelectNone() override;
  void SelectFaceLoop() override;
  void SelectFaceRing() override;
  void SelectUVGroup() override;
  void SelectAutoUVs() override;
  bool HasAllConnectedSelected() override;

  PKFaceSelection* FaceSelection() const { return m_faceSelection.Get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The overlay's meshes, the last picked mesh last.
  std::vector<Plykit::PolyMeshComponent*> OrderedMeshes() const;
  // Every selected face as unselected.
  Selection ReadSelection() const;
  void Move(VornEngine::Vector3 target);
  void BeginVertexDrag();
  void EndVertexDrag();
  // Runs the work on every selected mesh (usual order) with the faces at its selected indexes, inside a batch when
  // asked; nothing, and no batch, without a selected mesh.
  using MeshWork = std::function<void(PKFaceSelection&, Plykit::PolyMeshComponent&, const Plykit::FaceList&)>;
  void ForEachSelectedMesh(bool batch, const MeshWork& work);
  // Adds the faces the pick finds from each selected mesh's faces, then rebuilds the mesh.
  void AddPicked(const std::function<Plykit::FaceList(const Plykit::PolyMesh&, const Plykit::FaceList&)>& pick);
  void RefreshColliders() const;

  VornEngine::Ref<PKFaceSelection> m_faceSelection;
  bool m_isMoveInProgress = false;
  std::vector<std::pair<VornEngine::Ref<Plykit::PolyMeshComponent>, Plykit::FaceList>> m_meshes;
  VertexDrag m_drag;
  VornEngine::Vector3 m_initialPostion = VornEngine::Vector3::zero;
  VornEngine::Quaternion m_initialRotation = VornEngine::Quaternion::identity;
};

}  // namespace Arbelt::PlykitIntegration
