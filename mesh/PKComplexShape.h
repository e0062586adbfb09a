#pragma once
// A mesh object built from points the user places and moves: the point list, the editing state, the tool's stage,
// the selected point, the editable mesh it rebuilds and its undo snapshots. The polygon and the bezier tube are its
// two kinds.

#include <memory>
#include <vector>

#include "mesh/PKComplexShapeSelection.h"
#include "mesh/model/MeshEditorState.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PKComplexShape : public VornEngine::ScriptBehaviour {
 public:
  // The overlay keeps the points too: from the first edit on, the two lists are changed together.
  PKComplexShapeSelection* Selection() const { return m_selection.Get(); }
  void SetSelection(PKComplexShapeSelection* selection) { m_selection = selection; }
  Plykit::PolyMeshComponent* TargetMesh() const { return m_targetMesh.Get(); }
  PKMesh* Target() const { return m_target.Get(); }
  bool IsEditing() const { return m_isEditing; }
  // Raises the target's Selected (clearing) before editing begins and its Unselected after it ends.
  void SetIsEditing(bool value);
  int VertexCount() const;
  // -1 without an overlay.
  int SelectedIndex() const;
  void SetSelectedIndex(int index);

  virtual int Stage() const { return m_stage; }
  virtual void SetStage(int stage) { m_stage = stage; }
  virtual const std::vector<VornEngine::Vector3>& Positions() const { return m_positions; }
  // While editing, the overlay is refilled with the points.
  virtual void SetPositions(std::vector<VornEngine::Vector3> positions);
  virtual bool LiveRefresh() const { return m_liveRefresh; }
  virtual void SetLiveRefresh(bool value) { m_liveRefresh = value; }
  // ArgumentOutOfRangeException while no point is selected.
  virtual VornEngine::Vector3 SelectedPosition() const;
  // Moves the selected point; with LiveRefresh the mesh follows at once, else only the overlay.
  virtual void SetSelectedPosition(VornEngine::Vector3 position);

  // A tap while editing: selects a point within 20 pixels once there are three, or at stage 0 places a new one on
  // what the ray hits or on the overlay's ground plane. True only when a point was selected.
  bool Click(const VornEngine::Camera& camera, VornEngine::Vector3 pointer, int layerMask);
  // Rebuilds the mesh, the overlay and the target's colliders.
  void Refresh();
  std::shared_ptr<MeshEditorState> GetState(bool recordUV);
  void SetState(const MeshEditorState& state);

 protected:
  void OnCreate() override;
  void OnDestroy() override { EndEditing(); }
  virtual void CreateShape();
  virtual PKComplexShapeSelection* CreateSelectionObject();

 private:
  void BeginEditing();
  void EndEditing();

  std::vector<VornEngine::Vector3> m_positions;
  VornEngine::Ref<PKComplexShapeSelection> m_selection;
  VornEngine::Ref<Plykit::PolyMeshComponent> m_targetMesh;
  VornEngine::Ref<PKMesh> m_target;
  bool m_isEditing = false;
  int m_stage = 0;
  bool m_liveRefresh = true;
};

}  // namespace Arbelt::PlykitIntegration
