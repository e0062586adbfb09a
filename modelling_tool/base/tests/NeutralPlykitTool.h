/*
 * Gives fakes a complete base whose answers stay fixed: setters drop their argument, so a getter
 * returns the same before and after. The only state is the seven events and the custom tool's
 * name, kept as protected members and handed out by reference. Nothing here raises an event, so a
 * subscriber hears only what a derived class raises.
 */
#pragma once
// A modelling tool that does nothing: every member of the contract answers neutrally (no mode but Object, no
// selection, no editor, no custom tool, identity rotation) and every command is ignored. Tests and benchmarks derive
// their recording fakes from it and override only what they look at, so a member added to the contract needs one
// answer here.

#include <memory>
#include <string>
#include <vector>

#include "modelling_tool/base/IPlykitTool.h"

namespace Arbelt::DeDudaziv::Testing {

// Every method is marked override, so a signature changed in the contract stops compiling here
// instead of silently leaving a new, unrelated method behind.
class NeutralPlykitTool : public IPlykitTool {
 public:
  // ---- Events ----
  VornEngine::Event<PlykitToolMode>& ModeChanged() override { return m_modeChanged; }
  // The name travels by reference, so a handler that needs it after the event has to keep its own
  // copy.
  VornEngine::Event<const ToolName&>& CustomToolChanged() override { return m_customToolChanged; }
  VornEngine::Event<>& SelectionChanging() override { return m_selectionChanging; }
  VornEngine::Event<>& SelectionChanged() override { return m_selectionChanged; }
  VornEngine::Event<>& ObjectSelectionChanged() override { return m_objectSelectionChanged; }
  VornEngine::Event<>& MeshesChanged() override { return m_meshesChanged; }
  VornEngine::Event<bool>& UVEditingModeChanged() override { return m_uvEditingModeChanged; }

  // ---- State ----
  std::string FileName() const override { return "Untitled"; }
  // The name is discarded: after SetFileName("A"), FileName still answers "Untitled".
  void SetFileName(std::string) override {}
  PlykitToolMode Mode() const override { return PlykitToolMode::Object; }
  // Neither changes Mode nor raises ModeChanged. A fake that follows mode switches has to override
  // both methods and raise m_modeChanged itself.
  void SetMode(PlykitToolMode) override {}
  // Returned by reference, so the name has to live in a member; a temporary would be gone before
  // the caller read it. A derived class can change the answer by assigning m_customTool, without
  // overriding this.
  const ToolName& CustomTool() const override { return m_customTool; }
  void SetCustomTool(ToolName) override {}
  bool HasSelection() override { return false; }
  bool HasSelectedFaces() override { return false; }
  bool HasSelectedManualUVs() override { return false; }
  bool HasSelectedAutoUVs() override { return false; }
  // An empty pointer, so code under test that reads the settings has to check it first or run
  // against a fake that supplies some.
  std::shared_ptr<PlykitIntegration::PKAutoUnwrapSettings> UV() override { return nullptr; }
  bool UVEditingMode() const override { return false; }
  void SetUVEditingMode(bool) override {}
  // The null selection agrees with HasSelection and the other selection queries above. A fake that
  // returns a real one should override those too, or its answers contradict each other.
  Selection CurrentSelection() const override { return nullptr; }
  void SetCurrentSelection(Selection) override {}

  // ---- Custom tools ----
  std::vector<std::string> GetCustomToolNames() const override { return {}; }
  VornEngine::SceneObject* GetCustomToolUI(const std::string&) override { return nullptr; }
  IPlykitCustomTool* GetCustomTool(const std::string&) override { return nullptr; }
  // Keeps neither the name nor the objects, so their lifetime stays the caller's concern, and
  // looking the name up afterwards still gives null.
  void RegisterCustomTool(const std::string&, VornEngine::SceneObject*, VornEngine::SceneObject*) override {}
  void UnregisterCustomTool(const std::string&) override {}

  // ---- Editors and the pivot ----
  PlykitIntegration::IMeshEditor* GetEditor() override { return nullptr; }
  void TryUpdatePivotTransform() override {}
  // The editor is not looked at, so the null that GetEditor returns can be passed straight in.
  VornEngine::Quaternion GetPivotRotation(PlykitIntegration::IMeshEditor*) override {
    return VornEngine::Quaternion::identity;
  }

  // ---- Commands and records ----
  void SetSelection(Selection) override {}
  void SelectFaces(const VornEngine::Material*) override {}
  void UnselectFaces(const VornEngine::Material*) override {}
  void CenterPivot() override {}
  void GroupFaces() override {}
  void UngroupFaces() override {}
  void SelectFaceGroup() override {}
  void ConvertUVs(bool) override {}
  void ResetUVs() override {}
  // Both states are dropped, so nothing can be undone or replayed from this base. A fake that
  // counts records overrides this one method.
  void RecordState(const std::string&, State, State, bool, bool) override {}
  // No object is made and null comes back, here and in CreateNewShape, so a caller that goes on to
  // use the new shape needs a fake that creates one.
  QvCommon::ExposeToEditor* CreateNewShapeAndRecord(PlykitIntegration::PKShapeType) override { return nullptr; }
  QvCommon::ExposeToEditor* CreateNewShape(PlykitIntegration::PKShapeType) override { return nullptr; }
  // The two references are the method's only results, so both are written even in a neutral
  // answer; left alone, they would hand back whatever the caller's variables held before. The
  // window is not read.
  void GetPositionAndRotation(QvCommon::RuntimeWindow*, VornEngine::Vector3& position,
                              VornEngine::Quaternion& rotation, bool) override {
    position = VornEngine::Vector3::zero;
    rotation = VornEngine::Quaternion::identity;
  }
  void UpdateVertexCount() override {}
  void UpdatePlykitMesh(VornEngine::SceneObject*, const std::vector<VornEngine::Vector3>&) override {}
  void SelectIndex(int, int, int, int, bool) override {}
  void TransformUVs(const PlykitIntegration::UVHandleSizeChange&) override {}
  void Bevel(float) override {}
  void Extrude(float) override {}
  void Delete() override {}
  void SubdivideFaces() override {}
  void MergeFaces() override {}
  void SubdivideEdges() override {}
  void SelectHoles() override {}
  void FillHoles() override {}
  void Subdivide() override {}
  void ConformNormals() override {}
  void MergeObjects() override {}
  void GenerateUVs_Lightmap() override {}
  // No value means nothing was exported, which a caller can tell apart from an exported but empty
  // string.
  std::optional<std::string> Export(bool, PlykitIntegration::ExportType, bool) override { return std::nullopt; }
  void FlipNormals() override {}
  void FreezeTransform() override {}
  void Triangulate() override {}
  void ConformNormalFaces() override {}
  void DetachFaces() override {}
  void FlipFaceEdge() override {}
  void FlipNormalsFaces() override {}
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
  void BridgeEdges() override {}
  void ConnectEdges() override {}
  // Answers false to match ApplyMirrorModifier, which has nothing to apply.
  bool HasMirrorModifier() override { return false; }
  void ApplyMirrorModifier() override {}
  void MirrorObject(bool, bool, bool) override {}
  void Duplicate() override {}
  void DeleteObject() override {}
  void InsertEdgeLoop() override {}
  void SelectEdgeLoop() override {}
  void SelectEdgeRing() override {}
  void SelectAllObjects() override {}
  void SelectNoObjects() override {}
  VornEngine::SceneObject* CreatePrimitive(PlykitIntegration::PKShapeType,
                                           const PlykitIntegration::ShapeTypeOptions&) override {
    return nullptr;
  }
  VornEngine::SceneObject* ConvertObjectWithChildrenToPlykit(VornEngine::SceneObject*, bool, bool) override {
    return nullptr;
  }
  void CollapseVertices() override {}
  void ConnectVertices() override {}
  void WeldVertices(float) override {}
  void MeasureSelection() override {}
  void SplitVertices() override {}
  void SmoothOperation(bool, float) override {}
  void SmoothOperationObject(bool, float) override {}
  void BooleanOperator(BooleanOperation) override {}
  void BooleanOperatorNew(BooleanOperation) override {}
  void CatmullClark(int) override {}
  void Inset(float) override {}
  void SelectInvertObjects() override {}
  void MoveTo(VornEngine::Vector3) override {}
  void Rotate(VornEngine::Quaternion) override {}
  void Scale(VornEngine::Vector3, VornEngine::Quaternion) override {}
  void MoveToObject(VornEngine::Vector3) override {}
  void RotateObject(VornEngine::Quaternion) override {}
  void ScaleObject(VornEngine::Vector3, VornEngine::Quaternion) override {}
  void GenerateUVsObject_Smart(float, float) override {}
  void GenerateUVs_Smart(float, float) override {}
  void GenerateUvs_Normal() override {}
  void GenerateUvs_Box() override {}
  void GenerateUvs_Sphere() override {}
  void GenerateUvsObject_Normal() override {}
  void GenerateUvsObject_Box() override {}
  void GenerateUvsObject_Sphere() override {}
  void ResetUVsObject() override {}
  void SelectUVGroup() override {}
  void AddFace() override {}
  void RemoveEdgeLoop() override {}
  // False even when there are no objects at all, where "all selected" could also be argued to
  // hold.
  bool HasAllObjectsSelected() override { return false; }
  bool HasAllConnectedSelected() override { return false; }
  // Neither pointer is read, so the answer is false for null arguments as well.
  bool ObjectHasMaterial(VornEngine::SceneObject*, const VornEngine::Material*) override { return false; }
  bool ObjectHasAutoUvLayout(VornEngine::SceneObject*) override { return false; }
  void SelectAutoUVs() override {}
  void Rename(VornEngine::SceneObject*, const std::string&) override {}
  // The callback is dropped without being called, as in every command below that takes one. Code
  // that continues in its callback stops here unless the fake invokes it.
  void ShowVisibility(VornEngine::SceneObject*, bool, VisibilityAction, Callback) override {}
  bool IsInSelection(VornEngine::SceneObject*) override { return false; }
  void SelectObject(VornEngine::SceneObject*, bool, bool) override {}
  void SmartUVUnwrapObjectAutoFaces(VornEngine::SceneObject*) override {}
  // A derived class that overrides one ApplyMaterial overload hides the other two for calls made
  // through its own type. Calls through IPlykitTool still find all three; otherwise a using
  // declaration brings them back. The same holds for AddMaterial and AddAlbedoTexture.
  void ApplyMaterial(VornEngine::Material*, const VornEngine::Camera&, VornEngine::Vector3, Callback) override {}
  void ApplyMaterial(VornEngine::Material*, Callback) override {}
  void ApplyMaterial(VornEngine::Material*, int, Callback) override {}
  // Returns null and leaves the palette as it was, so a test that expects a new entry has to add
  // it in its fake.
  VornEngine::Material* AddMaterial(MaterialPalette*, Callback) override { return nullptr; }
  void AddMaterial(VornEngine::Material*, MaterialPalette*, Callback, bool) override {}
  void RemoveMaterial(MaterialPalette*, VornEngine::Material*, VornEngine::Material*, Callback) override {}
  void LogUndoTexturePaint(VornEngine::Material*, VornEngine::Texture*, VornEngine::Texture*, Callback,
                           Callback) override {}
  void AssignPaintableMaterial(VornEngine::SceneObject*, VornEngine::Material*, Callback) override {}
  bool ObjectHasMoreThanOneMaterial(VornEngine::SceneObject*) override { return false; }
  void AddAlbedoTexture(VornEngine::Material*, int, int, Callback) override {}
  void RemoveAlbedoTexture(VornEngine::Material*, Callback) override {}
  // The flags are unnamed and of one type, so two swapped in an override still compile; take their
  // order from the contract.
  void SetModifiers(ModifierAction, VornEngine::SceneObject*, bool, bool, bool, bool, bool, bool, bool, bool, bool,
                    bool) override {}
  void ConvertToQuads() override {}
  void AddAlbedoTexture(VornEngine::Material*, VornEngine::Texture*, Callback) override {}
  void SelectMaterial(const VornEngine::Material*) override {}
  // A zero size whatever the flag, so code that divides by the bounds needs a fake with a real
  // size.
  VornEngine::Vector3 GetBounds(bool) override { return VornEngine::Vector3::zero; }
  void RefreshMeshEditorSelection() override {}

 protected:
  // Protected so that a derived fake can raise them directly. The accessors return references to
  // these members, which are valid only as long as the tool lives.
  VornEngine::Event<PlykitToolMode> m_modeChanged;
  VornEngine::Event<const ToolName&> m_customToolChanged;
  VornEngine::Event<> m_selectionChanging;
  VornEngine::Event<> m_selectionChanged;
  VornEngine::Event<> m_objectSelectionChanged;
  VornEngine::Event<> m_meshesChanged;
  VornEngine::Event<bool> m_uvEditingModeChanged;
  // Default constructed and never assigned in this class.
  ToolName m_customTool;
};

}  // namespace Arbelt::DeDudaziv::Testing
