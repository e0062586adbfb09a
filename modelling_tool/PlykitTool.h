#pragma once
// The controller of polygon modelling: one component on the object "PlykitTool" under the editor root. It keeps the
// mode and, per element mode, the editor that serves it; the element selection, which survives every mode change;
// a hidden pivot object that the handles move instead of the meshes; and the undo step around every selection
// change and command. Member definitions are split by family into the PlykitTool*.cpp sources.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "scene_view/BoxSelectionArgs.h"
#include "mesh/IAutoUVEditor.h"
#include "mesh/IMaterialEditor.h"
#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh/PKTextureMoveTool.h"
#include "mesh/PKTextureRotateTool.h"
#include "mesh/PKTextureScaleTool.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/RecordedTextures.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Reflection {
class MemberInfo;
class Value;
}  // namespace Reflection

namespace Arbelt::QvHandles {
class BaseHandle;
}  // namespace Arbelt::QvHandles

namespace Arbelt::QvCommon {
class OutlineEffect;
class IInput;
class IQvE;
class IQvStudio;
class IWindowManager;
class ISettingsComponent;
class IRuntimeSelectionComponent;
class IBoxSelection;
class RuntimeWindow;
class ExposeToEditor;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DeDudaziv {

class PlykitTool : public VornEngine::ScriptBehaviour, public IPlykitTool {
 public:
  using IMeshEditor = PlykitIntegration::IMeshEditor;
  using EditorAction = std::function<void(IMeshEditor& editor)>;
  using EditorTest = std::function<bool(IMeshEditor& editor)>;
  using EditorRoutine = std::function<VornEngine::Routine(IMeshEditor& editor)>;
  using SelectionAction = std::function<void(const Selection& selection)>;
  using MeshAction = std::function<void(PlykitIntegration::PKMesh& mesh)>;
  using MeshRoutine = std::function<VornEngine::Routine(PlykitIntegration::PKMesh& mesh)>;

  static constexpr int kModeCount = 5;

  // ---- IPlykitTool: events ----
  VornEngine::Event<PlykitToolMode>& ModeChanged() override { return m_modeChangedEvent; }
  VornEngine::Event<const ToolName&>& CustomToolChanged() override { return m_customToolChanged; }
  VornEngine::Event<>& SelectionChanging() override { return m_selectionChanging; }
  VornEngine::Event<>& SelectionChanged() override { return m_selectionChanged; }
  VornEngine::Event<>& ObjectSelectionChanged() override { return m_objectSelectionChanged; }
  VornEngine::Event<>& MeshesChanged() override { return m_meshesChanged; }

  // ---- IPlykitTool: state ----
  std::string FileName() const override { return m_fileName; }
  void SetFileName(std::string value) override { m_fileName = std::move(value); }
  PlykitToolMode Mode() const override { return m_mode; }
  void SetMode(PlykitToolMode value) override;
  const ToolName& CustomTool() const override { return m_customTool; }
  void SetCustomTool(ToolName value) override;
  bool HasSelection() override;
  bool HasSelectedFaces() override;
  bool HasSelectedManualUVs() override;
  bool HasSelectedAutoUVs() override;
  std::shared_ptr<PlykitIntegration::PKAutoUnwrapSettings> UV() override { return m_uv; }
  VornEngine::Event<bool>& UVEditingModeChanged() override { return m_uvEditingModeChanged; }
  bool UVEditingMode() const override { return m_uvEditingMode; }
  void SetUVEditingMode(bool value) override;
  Selection CurrentSelection() const override { return m_currentSelection; }
  void SetCurrentSelection(Selection value) override;
  // The window is not consulted: only the palette's x-ray switches depth testing off.
  bool IsDepthTestEnabled(const QvCommon::RuntimeWindow* window) const;

  // ---- IPlykitTool: custom tools ----
  std::vector<std::string> GetCustomToolNames() const override { return m_customToolNames; }
  VornEngine::SceneObject* GetCustomToolUI(const std::string& name) override;
  IPlykitCustomTool* GetCustomTool(const std::string& name) override;
  void RegisterCustomTool(const std::string& name, VornEngine::SceneObject* tool,
                          VornEngine::SceneObject* panel) override;
  void UnregisterCustomTool(const std::string& name) override;

  // ---- IPlykitTool: editors, pivot, selection ----
  IMeshEditor* GetEditor() override { return EditorAt(m_mode); }
  void TryUpdatePivotTransform() override;
  VornEngine::Quaternion GetPivotRotation(IMeshEditor* editor) override;
  void SetSelection(Selection selection) override;
  void SelectFaces(const VornEngine::Material* material) override;
  void UnselectFaces(const VornEngine::Material* material) override;
  void SelectMaterial(const VornEngine::Material* material) override;
  void CenterPivot() override;

  // ---- IPlykitTool: element and object commands ----
  void Bevel(float size) override;
  void Extrude(float distance) override;
  void Inset(float distance) override;
  void Delete() override;
  void SubdivideFaces() override;
  void SubdivideEdges() override;
  void MergeFaces() override;
  void DetachFaces() override;
  void ConformNormalFaces() override;
  void FlipNormalsFaces() override;
  void FlipFaceEdge() override;
  void TriangulateFaces() override;
  void BridgeEdges() override;
  void ConnectEdges() override;
  void InsertEdgeLoop() override;
  void RemoveEdgeLoop() override;
  void AddFace() override;
  void FillHoles() override;
  void CollapseVertices() override;
  void ConnectVertices() override;
  void WeldVertices(float distance) override;
  void SplitVertices() override;
  void SetPivot() override;
  void MeasureSelection() override;
  void Subdivide() override;
  void ConformNormals() override;
  void FlipNormals() override;
  void Triangulate() override;
  void FreezeTransform() override;

  // ---- IPlykitTool: selection commands ----
  void GrowSelection() override;
  void GrowSelectionFaces(bool iterative, bool angleGrow, float growSelectionAngle) override;
  void ShrinkSelection() override;
  void InvertSelection() override;
  void SelectAllConnected() override;
  void SelectNone() override;
  void SelectFaceLoop() override;
  void SelectFaceRing() override;
  void SelectEdgeLoop() override;
  void SelectEdgeRing() override;
  void SelectHoles() override;
  void SelectUVGroup() override;
  void SelectAutoUVs() override;

  // ---- IPlykitTool: transforms by value and shading ----
  void MoveTo(VornEngine::Vector3 position) override;
  void Rotate(VornEngine::Quaternion rotation) override;
  void Scale(VornEngine::Vector3 scale, VornEngine::Quaternion rotation) override;
  void SmoothOperation(bool smooth, float smoothingAngle) override;
  void SmoothOperationObject(bool smooth, float smoothingAngle) override;

  // ---- IPlykitTool: material commands ----
  void ApplyMaterial(VornEngine::Material* material, const VornEngine::Camera& camera, VornEngine::Vector3 pointer,
                     Callback callback) override;
  void ApplyMaterial(VornEngine::Material* material, Callback callback) override;
  void ApplyMaterial(VornEngine::Material* material, int submeshIndex, Callback callback) override;
  void AssignPaintableMaterial(VornEngine::SceneObject* go, VornEngine::Material* material,
                               Callback callback) override;
  VornEngine::Material* AddMaterial(MaterialPalette* palette, Callback refreshCallback) override;
  void AddMaterial(VornEngine::Material* newMat, MaterialPalette* palette, Callback refreshCallback,
                   bool showToast) override;
  void RemoveMaterial(MaterialPalette* palette, VornEngine::Material* material, VornEngine::Material* replace,
                      Callback refreshCallback) override;
  void AddAlbedoTexture(VornEngine::Material* material, int sizeX, int sizeY, Callback callback) override;
  void AddAlbedoTexture(VornEngine::Material* material, VornEngine::Texture* texture, Callback callback) override;
  void RemoveAlbedoTexture(VornEngine::Material* material, Callback callback) override;
  void LogUndoTexturePaint(VornEngine::Material* material, VornEngine::Texture* oldTexture,
                           VornEngine::Texture* newTexture, Callback removePaintable,
                           Callback makePaintable) override;

  // ---- IPlykitTool: UV commands ----
  void GenerateUvs_Normal() override;
  void GenerateUvs_Sphere() override;
  void GenerateUvs_Box() override;
  void GenerateUvsObject_Normal() override;
  void GenerateUvsObject_Sphere() override;
  void GenerateUvsObject_Box() override;
  void ResetUVsObject() override;
  void GenerateUVs_Smart(float angle, float padding) override;
  void GenerateUVsObject_Smart(float angle, float padding) override;
  void SmartUVUnwrapObjectAutoFaces(VornEngine::SceneObject* go) override;
  void GenerateUVs_Lightmap() override;
  void GroupFaces() override;
  void UngroupFaces() override;
  void SelectFaceGroup() override;
  void ConvertUVs(bool autoUV) override;
  void ResetUVs() override;
  void SelectIndex(int mesh, int face, int edge, int index, bool multiSelect) override;
  void TransformUVs(const PlykitIntegration::UVHandleSizeChange& change) override;

  // ---- IPlykitTool: shape creation and placement ----
  QvCommon::ExposeToEditor* CreateNewShapeAndRecord(PlykitIntegration::PKShapeType shapeType) override;
  QvCommon::ExposeToEditor* CreateNewShape(PlykitIntegration::PKShapeType type) override;
  VornEngine::SceneObject* CreatePrimitive(PlykitIntegration::PKShapeType type,
                                           const PlykitIntegration::ShapeTypeOptions& options) override;
  void GetPositionAndRotation(QvCommon::RuntimeWindow* window, VornEngine::Vector3& position,
                              VornEngine::Quaternion& rotation, bool rotateToTerrain) override;

  // ---- IPlykitTool: object commands ----
  void MergeObjects() override;
  bool HasMirrorModifier() override;
  void ApplyMirrorModifier() override;
  void MirrorObject(bool flipX, bool flipY, bool flipZ) override;
  void Duplicate() override;
  void DeleteObject() override;
  void SelectAllObjects() override;
  void SelectNoObjects() override;
  void SelectInvertObjects() override;
  void MoveToObject(VornEngine::Vector3 position) override;
  void RotateObject(VornEngine::Quaternion rotation) override;
  void ScaleObject(VornEngine::Vector3 factors, VornEngine::Quaternion rotation) override;
  void Rename(VornEngine::SceneObject* go, const std::string& newName) override;
  void ShowVisibility(VornEngine::SceneObject* go, bool show, VisibilityAction setVisibility,
                      Callback callback) override;
  void SetModifiers(ModifierAction setValues, VornEngine::SceneObject* go, bool castShadows, bool receiveShadows,
                    bool mirrorX, bool mirrorY, bool mirrorZ, bool oldCastShadows, bool oldReceiveShadows,
                    bool oldMirrorX, bool oldMirrorY, bool oldMirrorZ) override;
  bool IsInSelection(VornEngine::SceneObject* go) override;
  void SelectObject(VornEngine::SceneObject* go, bool multiselect, bool showToast) override;
  void RefreshMeshEditorSelection() override;
  bool HasAllObjectsSelected() override;
  bool HasAllConnectedSelected() override;
  VornEngine::Vector3 GetBounds(bool isObjectMode) override;
  bool ObjectHasMaterial(VornEngine::SceneObject* go, const VornEngine::Material* material) override;
  bool ObjectHasMoreThanOneMaterial(VornEngine::SceneObject* go) override;
  bool ObjectHasAutoUvLayout(VornEngine::SceneObject* go) override;

  // ---- IPlykitTool: booleans ----
  void BooleanOperator(BooleanOperation operation) override;
  void BooleanOperatorNew(BooleanOperation operation) override;

  // ---- IPlykitTool: Catmull-Clark subdivision ----
  void CatmullClark(int iterations) override;

  // ---- IPlykitTool: export ----
  std::optional<std::string> Export(bool autoGenerateUVs, PlykitIntegration::ExportType exportType,
                                    bool exportAll) override;

  // ---- IPlykitTool: conversions, quads and the sculpt write-back ----
  VornEngine::SceneObject* ConvertObjectWithChildrenToPlykit(VornEngine::SceneObject* parent, bool quadsAndSmoothing,
                                                             bool mergeObjects) override;
  void ConvertToQuads() override;
  void UpdatePlykitMesh(VornEngine::SceneObject* go, const std::vector<VornEngine::Vector3>& positions) override;

  // ---- Undo records (each exactly one record, joining the caller's open group) ----
  void RecordState(const std::string& actionName, State oldState, State newState, bool raiseMeshChanged,
                   bool showToastNow) override;
  // refreshUV and skipToast are accepted and have no effect: every replay repaints the 2D UV view, and the toast
  // follows showToastNow.
  void RecordStateAndSelection(const std::string& actionName, State oldState, State newState, Selection oldSelection,
                               Selection newSelection, bool oldStateChanged, bool newStateChanged, bool showToastNow,
                               bool refreshUV = false, bool skipToast = false);
  void RecordMeshSelection(Selection oldSelection, Selection newSelection, bool oldStateChanged,
                           bool newStateChanged, bool showToast);

  // ---- Command runners (one undo step per command) ----
  void RunStateChangeAction(const EditorAction& action, const std::string& actionName, bool clearSelection = false,
                            bool forceRefreshHack = false, bool forceUvRepaint = false);
  void RunStateChangeActionIfTrue(const EditorTest& action, const std::string& actionName,
                                  bool clearSelection = false, bool forceRefreshHack = false,
                                  bool forceUvRepaint = false);
  void RunUVEditingAction(const SelectionAction& action, const std::string& actionName);
  // recordPosition is accepted and not read: the position is always recorded.
  void RunPKMeshAction(const MeshAction& action, const std::string& actionName, bool recordPosition = false,
                       bool forceSelectionRefresh = false, bool forceUvRepaint = false);
  // Step sequences for the caller to start on this component, inside the long-running-task panel.
  VornEngine::Routine RunPKMeshActionLongRunningTask(MeshRoutine action, std::string actionName, bool recordPosition,
                                                     bool forceSelectionRefresh, bool forceUVRepaint);
  VornEngine::Routine RunPKMeshActionLongRunningTask(MeshRoutine action, VornEngine::SceneObject* go,
                                                     std::string actionName, bool forceUVRepaint);
  VornEngine::Routine RunStateChangeActionLongRunningTask(EditorRoutine action, std::string actionName,
                                                          bool clearSelection, bool forceRefreshHack,
                                                          bool forceUVRepaint);
  void UpdateVertexCount() override;
  static bool LongRunningTaskRunning();
  // The task, then the long-running-task panel closed however the task ended; the caller opened the panel.
  static VornEngine::Routine InLongRunningTask(VornEngine::Routine task);
  // Shows the text two frames after it is started.
  static VornEngine::Routine ToastNextFrame(std::string text);

  // ---- Steps the commands share ----
  void OnSelectionChanged();
  void OnUVChanged();
  void UpdateCenterMode();
  void UpdateGlobalMode();
  void TrySelectPivot(IMeshEditor* editor, bool record);
  // UpdateCenterMode, UpdateGlobalMode, TrySelectPivot (recording as asked), TryUpdatePivotVisibility.
  void RefreshPivot(IMeshEditor* editor, bool record);
  void TryUpdatePivotVisibility();
  void UpdatePivotLockAxesState();
  // Switches object picking and select-all of the scene windows for this tool.
  void SetCanSelect(bool value);
  void OnSceneLoading();
  void OnWindowCreated(VornEngine::Transform* window);
  // Attach to (detach from) the active scene window's box selection and handles; detaching ends a running drag of
  // each handle through the tool's end handler, so its undo step is still recorded.
  void SubscribeToEvents();
  void UnsubscribeFromEvents();

  // ---- Handle drags and tool events ----
  void OnBeginMove(QvHandles::BaseHandle* handle);
  void OnEndMove(QvHandles::BaseHandle* handle);
  void OnBeginRotate(QvHandles::BaseHandle* handle);
  void OnEndRotate(QvHandles::BaseHandle* handle);
  void OnBeginScale(QvHandles::BaseHandle* handle);
  void OnEndScale(QvHandles::BaseHandle* handle);
  void OnBeginBoxSelection();
  void OnBoxSelection(const QvCommon::BoxSelectionArgs& args);
  // The box in the window's pixel space, y downwards, as the editors' rectangle selection takes it.
  VornEngine::Rect BoxSelectionRect(const QvCommon::RuntimeWindow& window, bool selectHidden) const;
  void OnEditorToolChanged();
  void OnPivotModeChanging();
  void OnPivotModeChanged();
  void OnPivotRotationChanging();
  void OnPivotRotationChanged();

  // ---- The pivot ----
  VornEngine::Transform* Pivot() const { return m_pivot.Get(); }
  void SetPivotPosition(VornEngine::Vector3 position);

  // ---- Set with the scene ----
  // The UI whose hits make a press count as over the UI; unset: never over the UI.
  VornEngine::Ref<VornEngine::UI::BaseRaycaster> m_Raycaster;
  VornEngine::Ref<VornEngine::SceneObject> PositionHandleGo;
  VornEngine::Ref<VornEngine::SceneObject> RotationHandleGo;
  VornEngine::Ref<VornEngine::SceneObject> ScaleHandleGo;

  // The drag gate: handle drags reach the elements this long after the press.
  static constexpr float DELAY_AMOUNT = 0.25f;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  // The pointer input step: drags applied after the gate, hover, and taps as one undo step each.
  void OnLateUpdate() override;
  void OnDestroy() override;
  // Every selected editable mesh subdivided first, then each applied and recorded; the panel is open.
  // Run to its end in one call, it does the same work unpaced.
  VornEngine::Routine CatmullClarkSubdivide(int iterations);

 private:
  // Both boolean forms: the result kept in the first selected object's own space, or in world space with that
  // object's transform reset (its records then restore no materials).
  void RunBoolean(BooleanOperation operation, bool inWorldSpace);
  // The object, made a root keeping its world placement, as a registered editable mesh (one registration record).
  void ConvertObjectNoChildrenToPlykit(VornEngine::SceneObject* go, bool quadsAndSmoothing);
  // Fills the editors table: one line per element editor.
  void CreateEditors();
  IMeshEditor* EditorAt(PlykitToolMode mode) const;
  std::vector<IMeshEditor*> Editors() const;
  bool HasCustomTool() const { return m_customTool.has_value() && !m_customTool->empty(); }
  bool PivotIsActive() const;
  // UpdateCenterMode; turning the pivot is left out when the caller turns it next.
  void PlaceAtCenter(bool turn);
  void OnCurrentModeChanged(PlykitToolMode oldMode);
  void ReselectTool(bool keepSculptingTools);
  void OnEditorSelectionChanged();
  void OnActiveWindowChanged();
  void SelectObjects(const std::vector<VornEngine::SceneObject*>& objects);
  // ---- The input step's parts ----
  void TrackPointer(QvCommon::IInput& input);
  bool IsOverUI(VornEngine::Vector3 position);
  bool GetToolWasMoved() const;
  void ApplyDrag(IMeshEditor& editor);
  void ApplyUVDrag();
  void HoverAndTap(IMeshEditor& editor, QvCommon::RuntimeWindow& window, QvCommon::IInput& input);
  void TapSelect(IMeshEditor& editor, QvCommon::RuntimeWindow& window, QvCommon::IInput& input);
  // The tool takes a handle's drag only with an editor and the pivot as the active object.
  IMeshEditor* DragEditor() const;
  // Sets m_hasAutoUVs and m_hasManualUVs; a selection of both kinds drags neither.
  void ReadUVKinds();
  static const ::Reflection::MemberInfo* RegisteredProperty(std::type_index type, std::string_view name);
  ::Reflection::Value ToolsValue() const;
  ::Reflection::Value UVValue() const;
  void ToastPivot();
  void ToastPivotRotation();
  void SelectByMaterial(const VornEngine::Material* material, bool unselect);
  void SelectObjectsByMaterial(const VornEngine::Material* material);
  // One record of a material assignment (a null result replays its toasts only), toast shown now.
  void RecordApplyMaterialResult(const std::string& actionName,
                                 std::shared_ptr<PlykitIntegration::ApplyMaterialResult> result,
                                 const Callback& callback);
  // One record of a palette change, and of the material reassignment that came with it when there is a result; an
  // empty name shows nothing on replays.
  void RecordMaterialPalette(const std::string& actionName, MaterialPalette& palette,
                             std::vector<VornEngine::Ref<VornEngine::Material>> oldMaterials,
                             std::vector<VornEngine::Ref<VornEngine::Material>> newMaterials,
                             std::shared_ptr<PlykitIntegration::ApplyMaterialResult> result,
                             const Callback& refreshCallback);
  void ApplyMaterialToSelectedObjects(VornEngine::Material* material, int submeshIndex, const Callback& callback);
  // Asks the 2D UV view, when there is one, to draw again on the next frame.
  static void RepaintUVEditor();
  // The refresh every replay of a record ends with.
  void RefreshAfterReplay();
  // The editor's meshes and selection put back to a captured state, as a replay does before its refresh.
  void PutBack(IMeshEditor& editor, const State& state, const Selection& selection);
  // The hold button's extrude (move) or inset (scale) at a drag's begin, and at its end: recorded as a step of its
  // own when the drag changed something, otherwise taken back with nothing recorded.
  void BeginHeldStep(const std::string& actionName);
  void EndHeldStep(IMeshEditor& editor, const std::string& actionName, bool dragged, const State& oldState,
                   const Selection& oldSelection);
  // The element runner's group up to the action: false when there is nothing to run on.
  bool BeginElementStep(IMeshEditor*& editor);
  void EndElementStep(IMeshEditor& editor, const std::string& actionName, const State& oldState,
                      const Selection& oldSelection, bool clearSelection, bool forceRefreshHack, bool refreshUV);
  // `newState` is the mesh's state now, captured here when null.
  void RecordMeshStep(PlykitIntegration::PKMesh& mesh, VornEngine::Vector3 oldPosition,
                      std::shared_ptr<PlykitIntegration::MeshState> oldState,
                      const QvCommon::ObjectArray& oldObjects, VornEngine::Object* oldActive,
                      const std::string& actionName, bool forceSelectionRefresh, bool forceUvRepaint,
                      std::shared_ptr<PlykitIntegration::MeshState> newState = nullptr);

  // ---- Shape creation ----
  // The shape with its editable mesh and palette material, welded and committed, registered with the editor.
  static void CreateShape(PlykitIntegration::PKShapeType type, const PlykitIntegration::ShapeTypeOptions& options,
                          VornEngine::SceneObject*& object, QvCommon::ExposeToEditor*& exposeToEditor);
  static bool GetPointOnDragPlane(const VornEngine::Ray& ray, const VornEngine::Plane& plane,
                                  VornEngine::Vector3& point);

  // ---- Object commands ----
  // The registered objects no modifier hides.
  std::vector<VornEngine::SceneObject*> VisibleObjects() const;
  // The object selection made and recorded inside the open group; the replays toast only with replayToasts.
  void RecordObjectSelection(const std::string& actionName, VornEngine::Object* active,
                             const QvCommon::ObjectArray& objects, bool replayToasts);
  // The handle's targets changed by `change`, and every changed or selected object recorded once.
  void TransformObjects(const std::string& actionName, QvHandles::BaseHandle* handle,
                        const std::function<void(VornEngine::Transform& target)>& change);
  void SelectObjectWithUndo(VornEngine::SceneObject* go, bool addTrueRemoveFalse, bool clearSelectionFirst,
                            bool showToast);
  void RunSelectionChange(VornEngine::SceneObject* go, bool addTrueRemoveFalse, bool clearSelectionFirst,
                          bool showToast);
  static void RefreshObjectColliderHack(VornEngine::SceneObject* go);

  // ---- Fields, in the Part's order ----
  VornEngine::Event<PlykitToolMode> m_modeChangedEvent;
  VornEngine::Event<const ToolName&> m_customToolChanged;
  VornEngine::Event<bool> m_uvEditingModeChanged;
  VornEngine::Event<> m_selectionChanging;
  VornEngine::Event<> m_selectionChanged;
  VornEngine::Event<> m_objectSelectionChanged;
  VornEngine::Event<> m_meshesChanged;
  bool m_modeChaning = false;
  PlykitToolMode m_mode = PlykitToolMode::Object;
  ToolName m_customTool;
  std::shared_ptr<PlykitIntegration::PKAutoUnwrapSettings> m_uv;
  bool m_uvEditingMode = false;
  VornEngine::Vector3 m_pivotPosition{};
  Selection m_faceGroupSelection;
  Selection m_currentSelection;
  std::string m_fileName = "Untitled";
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelectionComponent> m_selectionComponent;
  std::array<QvCommon::InterfaceRef<IMeshEditor>, kModeCount> m_meshEditors;
  QvCommon::InterfaceRef<PlykitIntegration::IMaterialEditor> m_materialEditor;
  QvCommon::InterfaceRef<PlykitIntegration::IAutoUVEditor> m_autoUVEditor;
  QvCommon::InterfaceRef<QvCommon::IWindowManager> m_wm;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_rte;
  QvCommon::InterfaceRef<QvCommon::IQvStudio> m_qvStudio;
  QvCommon::InterfaceRef<QvCommon::IBoxSelection> m_boxSelection;
  VornEngine::Ref<VornEngine::Transform> m_pivot;
  std::map<std::string, VornEngine::Ref<VornEngine::SceneObject>> m_customTools;
  std::map<std::string, VornEngine::Ref<VornEngine::SceneObject>> m_customToolPanels;
  // The registered names in registration order.
  std::vector<std::string> m_customToolNames;
  VornEngine::Vector2 m_initialUVOffset{};
  PlykitIntegration::PKTextureMoveTool m_textureMoveTool;
  VornEngine::Vector3 m_initialRight{};
  VornEngine::Quaternion m_initialRotation = VornEngine::Quaternion::identity;
  float m_initialUVRotation = 0;
  PlykitIntegration::PKTextureRotateTool m_textureRotateTool;
  VornEngine::Vector2 m_initialUVScale{};
  PlykitIntegration::PKTextureScaleTool m_textureScaleTool;
  bool m_hasManualUVs = false;
  bool m_hasAutoUVs = false;
  PlykitToolMode lastMode = PlykitToolMode::Object;
  VornEngine::Ref<QvCommon::OutlineEffect> outlineEffect;
  State moveOldState;
  Selection moveOldSelection;
  VornEngine::Vector3 moveOldPosition{};
  bool extruded = false;
  State rotateOldState;
  State scaleOldState;
  Selection scaleOldSelection;
  float delayTool = 0;
  bool hasBeenDown = false;
  VornEngine::Vector3 lastScreenPosition{};
  std::unique_ptr<VornEngine::UI::PointerEventData> m_pointerEventData;
  std::vector<VornEngine::UI::RaycastResult> results;
  bool isUp = false;
  bool overUI = false;
  bool toolWasMoved = false;
  // A handle moved during this press: its release is never a tap, however short the press was.
  bool handleWasMoved = false;
  VornEngine::Vector3 cameraPosition{};

  // The textures the texture records hold, freed when only purged records held them.
  // Shared with the records' purge callbacks, which may run after the tool is gone.
  std::shared_ptr<RecordedTextures> m_recordedTextures = std::make_shared<RecordedTextures>();

  // ---- Subscriptions, dropped in the destruction step's order ----
  bool m_objectSelectionHandlerAttached = true;
  VornEngine::ScopedConnection m_uvChanged;
  std::vector<VornEngine::ScopedConnection> m_windowManagerConnections;
  std::vector<VornEngine::ScopedConnection> m_runtimeConnections;
  std::vector<VornEngine::ScopedConnection> m_windowConnections;
  VornEngine::Ref<QvHandles::BaseHandle> m_moveHandle;
  VornEngine::Ref<QvHandles::BaseHandle> m_rotateHandle;
  VornEngine::Ref<QvHandles::BaseHandle> m_scaleHandle;
};

}  // namespace Arbelt::DeDudaziv
