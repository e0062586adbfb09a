#pragma once
// The contract through which the modelling tool drives the vertex, edge and face editors, one at a time. Members are
// in their slot order. A selection step returns the change it made (elements that joined in the Selected maps, those
// that left in the Unselected maps) or null when nothing changed; callers read the whole selection afterwards with
// GetSelection. A command an editor does not support does nothing and answers its neutral value.

#include <cstdint>
#include <memory>
#include <vector>

#include "mesh/model/MeshEditorState.h"
#include "mesh/model/UVHandleSizeChange.h"
#include "mesh_editors/base/MeshEditorSelectionMode.h"
#include "mesh_editors/base/MeshSelection.h"
#include "mesh_editors/base/UnwrapProgress.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Camera;
class Material;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IQvE;
}

namespace Arbelt::PlykitIntegration {

class IMeshEditor {
 public:
  using Selection = std::shared_ptr<MeshSelection>;

  virtual ~IMeshEditor() = default;

  // ---- Modes and the pivot (0-13) ----
  // Render layer of the editor's overlay objects.
  virtual std::int32_t GraphicsLayer() const = 0;
  virtual void SetGraphicsLayer(std::int32_t layer) = 0;
  virtual bool HasSelection() const = 0;
  // The pivot sits at the selection's centre (true) or at the last picked element (false).
  virtual bool CenterMode() const = 0;
  virtual void SetCenterMode(bool value) = 0;
  // Handles aligned to the world axes.
  virtual bool GlobalMode() const = 0;
  virtual void SetGlobalMode(bool value) = 0;
  // The editor works on texture coordinates instead of positions.
  virtual bool UVEditingMode() const = 0;
  virtual void SetUVEditingMode(bool value) = 0;
  // Where the pivot belongs; setting it moves the selection so that this point arrives at the world position.
  virtual VornEngine::Vector3 Position() = 0;
  virtual void SetPosition(VornEngine::Vector3 position) = 0;
  virtual VornEngine::Vector3 Normal() = 0;
  virtual VornEngine::Quaternion Rotation() = 0;
  // The object of the last picked mesh, or null.
  virtual VornEngine::SceneObject* Target() = 0;

  // ---- Commands and picking (14-27) ----
  // Called every frame while the pointer is over the scene window.
  virtual void Hover(VornEngine::Camera* camera, VornEngine::Vector3 pointer) = 0;
  virtual void Bevel(float size) = 0;
  virtual void Extrude(float distance) = 0;
  virtual void Inset(float distance) = 0;
  virtual void Delete() = 0;
  virtual void Subdivide() = 0;
  virtual void Subdivide(std::int32_t subdivisions) = 0;
  virtual void Merge() = 0;
  virtual void SelectHoles() = 0;
  virtual bool FillHoles() = 0;
  // Tap selection: shift adds or removes, otherwise the picked element replaces the selection; depthTest false
  // lets hidden elements be picked.
  virtual Selection Select(VornEngine::Camera* camera, VornEngine::Vector3 pointer, bool shift, bool ctrl,
                           bool depthTest) = 0;
  // Box selection over the objects, combined by the mode.
  virtual Selection Select(VornEngine::Camera* camera, VornEngine::Rect rect, VornEngine::Rect uiRootRect,
                           const std::vector<VornEngine::SceneObject*>& objects, bool depthTest,
                           MeshEditorSelectionMode mode) = 0;
  virtual Selection Select(const VornEngine::Material* material) = 0;
  virtual Selection Unselect(const VornEngine::Material* material) = 0;

  // ---- Selections and snapshots (28-32) ----
  // Replaces the whole selection; null only clears.
  virtual void SetSelection(const Selection& selection) = 0;
  virtual Selection GetSelection() = 0;
  virtual Selection ClearSelection() = 0;
  virtual std::shared_ptr<MeshEditorState> GetState(bool recordUV) = 0;
  virtual void SetState(const std::shared_ptr<MeshEditorState>& state) = 0;

  // ---- Handle drags (33-40) ----
  virtual void BeginMove() = 0;
  virtual void EndMove() = 0;
  virtual void BeginRotate(VornEngine::Quaternion initialRotation) = 0;
  virtual void Rotate(VornEngine::Quaternion rotation) = 0;
  virtual void EndRotate() = 0;
  virtual void BeginScale() = 0;
  virtual void Scale(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) = 0;
  virtual void EndScale() = 0;

  // ---- Face commands and selection steps (41-66) ----
  virtual void ConformNormals() = 0;
  virtual void DetachFaces(QvCommon::IQvE& editor) = 0;
  virtual void FlipFaceEdge() = 0;
  virtual void FlipNormalFaces() = 0;
  virtual void GrowSelection() = 0;
  virtual void GrowSelectionFaces(bool iterative, bool angleGrow, float growSelectionAngle) = 0;
  virtual void ShrinkSelection() = 0;
  virtual void InvertSelection() = 0;
  virtual void SelectAllConnected() = 0;
  virtual void SelectNone() = 0;
  virtual void SetPivot() = 0;
  virtual void SelectFaceLoop() = 0;
  virtual void SelectFaceRing() = 0;
  virtual void TriangulateFaces() = 0;
  virtual bool BridgeEdges() = 0;
  virtual void ConnectEdges() = 0;
  virtual bool MakeFaces() = 0;
  virtual void InsertEdgeLoop() = 0;
  virtual void SelectEdgeLoop() = 0;
  virtual void SelectEdgeRing() = 0;
  virtual void CollapseVertices() = 0;
  virtual void ConnectVertices() = 0;
  virtual void WeldVertices(float distance) = 0;
  // The distance between two selected vertices; negative when there is nothing to measure.
  virtual float MeasureDistance() = 0;
  virtual void SplitVertices() = 0;
  // mesh: position among the editor's selected meshes; multiSelect toggles, otherwise the element stays alone.
  virtual void SelectIndex(std::int32_t mesh, std::int32_t face, std::int32_t edge, std::int32_t index,
                           bool multiSelect) = 0;

  // ---- Numeric tools and UVs (67-83) ----
  virtual void TransformUVs(const UVHandleSizeChange& change) = 0;
  virtual void MoveToTool(VornEngine::Vector3 target) = 0;
  virtual void RotateTool(VornEngine::Quaternion rotation) = 0;
  virtual void ScaleTool(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) = 0;
  virtual void SmoothOperation(bool smooth, float smoothingAngle) = 0;
  // Smart unwrap of the faces the selection reaches, one step per frame; stops when the progress answers false.
  virtual VornEngine::Routine UVSmartUnwrap(float angle, float padding, UnwrapProgress progress) = 0;
  virtual void UVProjectNormal() = 0;
  virtual void UVProjectBox() = 0;
  virtual void UVProjectSphere() = 0;
  virtual void UVReset() = 0;
  virtual void SelectUVGroup() = 0;
  // False tells the tool to record no undo step.
  virtual bool RemoveEdgeLoop() = 0;
  virtual bool HasAllConnectedSelected() = 0;
  virtual void SelectAutoUVs() = 0;
  virtual void ModifySelection(VornEngine::SceneObject* object, bool addTrueRemoveFalse,
                               bool clearSelectionFirst) = 0;
  // Size of the box around the selected vertices; zero without a selection.
  virtual VornEngine::Vector3 GetBounds() = 0;
  // The extrusion that starts an inset-by-scaling drag.
  virtual void OverrideExtrude(float distance) = 0;
};

}  // namespace Arbelt::PlykitIntegration
