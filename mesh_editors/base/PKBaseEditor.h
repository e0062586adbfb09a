/*
 * Keeps the four modes in private fields and gives the other overrides empty bodies or fixed
 * results. A call made through the contract reaches a derived editor's override where there is one
 * and the neutral body here otherwise. The methods do not call one another and the setters do
 * nothing beyond storing, so this class needs no particular order of calls. Callers have to expect
 * null selections and snapshots from an editor that leaves those members alone.
 */
#pragma once
// The base component of the element editors: every member of the contract answers its neutral value (nothing,
// false, null, -1, zero, identity), so that each editor supplies only what its element kind supports and the tool's
// other commands are silently ignored. The four modes are stored here; what an editor must supply itself is its
// selection, its pivot position and normal, and its target.

#include "mesh_editors/base/IMeshEditor.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::PlykitIntegration {

class PKBaseEditor : public VornEngine::ScriptBehaviour, public IMeshEditor {
 public:
  // ---- Stored modes ----
  std::int32_t GraphicsLayer() const override { return m_graphicsLayer; }
  // Stores the value without checking it or notifying anyone. An editor that must react to a
  // change overrides the setter and calls this one as well, because the field is private and the
  // getter reads nothing else.
  void SetGraphicsLayer(std::int32_t layer) override { m_graphicsLayer = layer; }
  bool CenterMode() const override { return m_centerMode; }
  void SetCenterMode(bool value) override { m_centerMode = value; }
  bool GlobalMode() const override { return m_globalMode; }
  void SetGlobalMode(bool value) override { m_globalMode = value; }
  bool UVEditingMode() const override { return m_uvEditingMode; }
  void SetUVEditingMode(bool value) override { m_uvEditingMode = value; }
  // Not stored like the modes: the answer is identity whatever GlobalMode says, until an editor
  // overrides it.
  VornEngine::Quaternion Rotation() override { return VornEngine::Quaternion::identity; }

  // ---- Neutral commands and picking ----
  void Hover(VornEngine::Camera*, VornEngine::Vector3) override {}
  void Bevel(float) override {}
  void Extrude(float) override {}
  void Inset(float) override {}
  void Delete() override {}
  // Overriding one of the two overloads in an editor hides the other from calls made on the
  // editor's own type, unless a using declaration brings it back. Calls through the contract still
  // find both. The same holds for Select.
  void Subdivide() override {}
  void Subdivide(std::int32_t) override {}
  void Merge() override {}
  void SelectHoles() override {}
  bool FillHoles() override { return false; }
  // Null is not the same as an empty selection record: the pointer has to be tested before its
  // maps are read.
  Selection Select(VornEngine::Camera*, VornEngine::Vector3, bool, bool, bool) override { return nullptr; }
  Selection Select(VornEngine::Camera*, VornEngine::Rect, VornEngine::Rect,
                   const std::vector<VornEngine::SceneObject*>&, bool, MeshEditorSelectionMode) override {
    return nullptr;
  }
  Selection Select(const VornEngine::Material*) override { return nullptr; }
  Selection Unselect(const VornEngine::Material*) override { return nullptr; }

  // ---- Neutral selections, snapshots and drags ----
  void SetSelection(const Selection&) override {}
  Selection GetSelection() override { return nullptr; }
  Selection ClearSelection() override { return nullptr; }
  // The null snapshot given here can be handed back to SetState, which ignores its argument.
  std::shared_ptr<MeshEditorState> GetState(bool) override { return nullptr; }
  void SetState(const std::shared_ptr<MeshEditorState>&) override {}
  // The begin and end calls keep no state here, so an unpaired one leaves nothing behind.
  void BeginMove() override {}
  void EndMove() override {}
  void BeginRotate(VornEngine::Quaternion) override {}
  void Rotate(VornEngine::Quaternion) override {}
  void EndRotate() override {}
  void BeginScale() override {}
  void Scale(VornEngine::Vector3, VornEngine::Quaternion) override {}
  void EndScale() override {}

  // ---- Neutral element commands and selection steps ----
  void ConformNormals() override {}
  void DetachFaces(QvCommon::IQvE&) override {}
  void FlipFaceEdge() override {}
  void FlipNormalFaces() override {}
  void GrowSelection() override {}
  void GrowSelectionFaces(bool, bool, float) override {}
  void ShrinkSelection() override {}
  void InvertSelection() override {}
  void SelectAllConnected() override {}
  void SelectNone() override {}
  void SetPivot() override {}
  void SelectFaceLoop() override {}
  void SelectFaceRing() override {}
  void TriangulateFaces() override {}
  bool BridgeEdges() override { return false; }
  void ConnectEdges() override {}
  bool MakeFaces() override { return false; }
  void InsertEdgeLoop() override {}
  void SelectEdgeLoop() override {}
  void SelectEdgeRing() override {}
  void CollapseVertices() override {}
  void ConnectVertices() override {}
  void WeldVertices(float) override {}
  // A distance cannot be negative, so -1 can be told apart from a measured 0.
  float MeasureDistance() override { return -1.0f; }
  void SplitVertices() override {}
  void SelectIndex(std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool) override {}

  // ---- Neutral numeric tools and UVs ----
  void TransformUVs(const UVHandleSizeChange&) override {}
  void MoveToTool(VornEngine::Vector3) override {}
  void RotateTool(VornEngine::Quaternion) override {}
  void ScaleTool(VornEngine::Vector3, VornEngine::Quaternion) override {}
  void SmoothOperation(bool, float) override {}
  // Yields once, then ends.
  VornEngine::Routine UVSmartUnwrap(float angle, float padding, UnwrapProgress progress) override;
  void UVProjectNormal() override {}
  void UVProjectBox() override {}
  void UVProjectSphere() override {}
  void UVReset() override {}
  void SelectUVGroup() override {}
  bool RemoveEdgeLoop() override { return false; }
  bool HasAllConnectedSelected() override { return false; }
  void SelectAutoUVs() override {}
  void ModifySelection(VornEngine::SceneObject*, bool, bool) override {}
  VornEngine::Vector3 GetBounds() override { return VornEngine::Vector3::zero; }
  void OverrideExtrude(float) override {}

 protected:
  // Protected, so that the class serves as a base and is not created on its own.
  PKBaseEditor() = default;

 private:
  // Until a setter is called, the layer is 0 and the three switches are off.
  std::int32_t m_graphicsLayer = 0;
  bool m_centerMode = false;
  bool m_globalMode = false;
  bool m_uvEditingMode = false;
};

}  // namespace Arbelt::PlykitIntegration
