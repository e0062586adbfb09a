#pragma once
// The face mode of the element editors: picks faces by tap, rectangle and material, places the handles on the
// selection and moves, rotates and scales the selected faces while a handle is dragged. The selection itself lives
// in its overlay, PKFaceSelection, on the same object. The modelling tool drives it only through IMeshEditor and
// records the undo; this editor records none.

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
  void RaisePKMeshesChanged(bool positionsOnly) const;
  void RefreshColliders() const;

  VornEngine::Ref<PKFaceSelection> m_faceSelection;
  bool m_isMoveInProgress = false;
  std::vector<std::pair<VornEngine::Ref<Plykit::PolyMeshComponent>, Plykit::FaceList>> m_meshes;
  VertexDrag m_drag;
  VornEngine::Vector3 m_initialPostion = VornEngine::Vector3::zero;
  VornEngine::Quaternion m_initialRotation = VornEngine::Quaternion::identity;
};

}  // namespace Arbelt::PlykitIntegration
