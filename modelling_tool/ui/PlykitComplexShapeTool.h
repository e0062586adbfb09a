/*
 * Takes a shape component T through creation, point editing and release. The create command makes
 * and selects an object with T, the edit command works on the active one, and both then set this
 * tool by name. The tool and mode events lead to EnableShape, which takes the active object's T as
 * target, and later to DisableShape, which lets it go. In between, OnLateUpdate turns input into
 * clicks, stage changes and pivot drags, and the position handle's events bracket a drag for undo.
 * These paths share the target and its ExposeToEditor, which SetTarget sets together.
 */
#pragma once
// A custom tool that draws and edits a point-built shape T (a PKComplexShape): "New …" starts a shape whose outline
// the user clicks point by point (stage 0); Return or a click on an existing point closes it (stage 1), after which a
// picked point is dragged with the move handle through a pivot object, each drag one undo step.

#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/InterfaceRef.h"
#include "core/LockAxes.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "handles/BaseHandle.h"
#include "handles/PositionHandle.h"
#include "mesh/model/MeshEditorState.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "modelling_tool/ui/PlykitCustomTool.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "platform/engine/Connection.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/input/KeyCode.h"
#include "scene_view/IBoxSelection.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DeDudaziv {

// T is a scene component with stages, a selected point, positions and a mesh state that can be
// read and set back. It also needs an entry in EngineTypeTable, from which the default name and
// the settings key are built.
template <class T>
class PlykitComplexShapeTool : public PlykitCustomTool {
 public:
  // ---- Properties ----
  bool IsShapeSelected() const { return m_isShapeSelected; }
  QvCommon::ExposeToEditor* ExposeToEditor() const { return m_exposeToEditor.Get(); }
  T* Target() const { return m_target.Get(); }
  // Also takes the target's editable object (none without a target).
  void SetTarget(T* target) {
    m_target = target;
    m_exposeToEditor = target ? target->SceneObject()->template GetComponent<QvCommon::ExposeToEditor>() : nullptr;
  }
  VornEngine::Transform* Pivot() const { return m_pivot.Get(); }
  QvCommon::LockAxes* LockAxes() const { return m_lockAxes.Get(); }
  QvCommon::IQvE* Editor() const { return m_editor.Get(); }
  IPlykitTool* PlykitTool() const { return m_plykitTool.Get(); }
  QvCommon::IRuntimeSelectionComponent* SelectionComponent() const { return m_selectionComponent.Get(); }
  QvCommon::ILocalization* Localization() const { return m_localization.Get(); }

  // The type name of T.
  const std::string& Name() const override {
    static const std::string name = TypeName();
    return name;
  }
  // The layer mask of clicks on colliders, kept in the settings store.
  virtual int LayerMask() const { return VornEngine::SettingsStore::GetInt(LayerMaskKey(), 0); }
  virtual void SetLayerMask(int value) { VornEngine::SettingsStore::SetInt(LayerMaskKey(), value); }
  virtual std::string CreateShapeCommandText() const { return "New " + Name(); }
  virtual std::string EditShapeCommandText() const { return "Edit " + Name(); }

  // ---- IPlykitCustomTool ----
  void OnBeforeCommandsUpdate() override {
    // Refreshes the flag behind the edit command's check. Exactly one selected object must carry
    // T, whatever else is selected: one shape and two cubes give carriers 1 and enable it, two
    // shapes give 2 and disable it. Null entries are skipped, and without an editor the result is
    // false.
    int carriers = 0;
    int selected = 0;
    if (QvCommon::IQvE* editor = m_editor.Get()) {
      for (const auto& object : editor->Selection()->GameObjects()) {
        if (!object) continue;
        ++selected;
        if (object->template GetComponent<T>()) ++carriers;
      }
    }
    m_isShapeSelected = selected > 0 && carriers == 1;
  }

  void GetCommonCommands(QvCommon::ToolCmdList& commands) override {
    // Both commands hang under the Tools command shared with the other custom tools, so parent and
    // child links are set here by hand. The edit command asks IsShapeSelected when it is
    // validated, which answers from the last OnBeforeCommandsUpdate, not from the live selection.
    std::shared_ptr<QvCommon::ToolCmd> tools = GetCustomToolsCmd(commands);
    auto create = std::make_shared<QvCommon::ToolCmd>(
        CreateShapeCommandText(), [this](const Reflection::Value&) { return Reflection::Value(OnNewShape()); }, true);
    auto edit = std::make_shared<QvCommon::ToolCmd>(
        EditShapeCommandText(), QvCommon::ToolCmd::Action([this] { OnEditShape(); }),
        [this] { return IsShapeSelected(); }, false);
    for (const auto& command : {create, edit}) {
      command->Parent = tools;
      tools->Children.push_back(command);
    }
  }

 protected:
  // ---- Steps ----
  void OnCreate() override {
    PlykitCustomTool::OnCreate();
    m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
    m_plykitTool = QvCommon::InterfaceRef<IPlykitTool>(QvCommon::IOC::Resolve<IPlykitTool>());
    m_localization = QvCommon::InterfaceRef<QvCommon::ILocalization>(QvCommon::IOC::Resolve<QvCommon::ILocalization>());
    VornEngine::SceneObject* pivot = VornEngine::SceneObject::Create(Name() + " Pivot");
    m_pivot = pivot->Transform();
    QvCommon::LockAxes* lock = pivot->AddComponent<QvCommon::LockAxes>();
    // The pivot stands for a single point, so rotating and scaling it would mean nothing; only its
    // position axes stay free, and a derived tool may lock some of those after this call.
    lock->RotationX = lock->RotationY = lock->RotationZ = lock->RotationFree = lock->RotationScreen = true;
    lock->ScaleX = lock->ScaleY = lock->ScaleZ = true;
    m_lockAxes = lock;
    pivot->Transform()->SetParent(Transform(), false);
  }

  void OnDestroy() override {
    PlykitCustomTool::OnDestroy();
    // The subscriptions capture this, so they go before the references their handlers read are
    // cleared.
    UnsubscribeFromEvents();
    m_editor = nullptr;
    m_plykitTool = nullptr;
    m_localization = nullptr;
    m_selectionComponent = nullptr;
  }

  void OnFirstFrame() override { SubscribeToEvents(); }

  void OnLateUpdate() override {
    QvCommon::ExposeToEditor* exposed = m_exposeToEditor.Get();
    // The edited object was deleted: editing is ended as if Return had been pressed. Dropping the
    // reference afterwards keeps this branch from running again on the next frame.
    if (exposed && exposed->MarkAsDestroyed()) {
      EndEditing(true);
      m_exposeToEditor = nullptr;
      return;
    }
    QvCommon::IQvE* editor = m_editor.Get();
    QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
    T* target = m_target.Get();
    if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene || !window->Camera() || !target ||
        !target->IsEditing()) {
      return;
    }
    VornEngine::Object* activeTool = editor->Tools()->ActiveTool();
    auto* handle = dynamic_cast<QvHandles::BaseHandle*>(activeTool);
    const bool dragging = handle && handle->IsDragging();
    // While the pivot is dragged, its world position is written back as the selected point in the
    // shape's local space. With the shape at (10, 0, 0), unrotated and unscaled, a pivot at (12,
    // 0, 1) puts the point at (2, 0, 1). The return keeps the drag from also being read as a
    // click.
    if (dragging && m_pivot && editor->Selection()->ActiveGameObject() == m_pivot->SceneObject()) {
      if (dynamic_cast<QvHandles::PositionHandle*>(handle)) {
        target->SetSelectedPosition(target->Transform()->InverseTransformPoint(m_pivot->Position()));
      }
      return;
    }
    QvCommon::IInput* input = editor->Input();
    if (input->GetPointerDown(0)) {
      // A press made during a handle drag must not turn into a click on release, so the release
      // branch below asks for this flag as well as for a free pointer or a box selection tool.
      m_endEditOnPointerUp = !dragging;
    } else if (input->GetKeyDown(VornEngine::KeyCode::Return)) {
      EndEditing(true);
    } else if (input->GetPointerUp(0) && window->IsPointerOver() &&
               (!activeTool || dynamic_cast<QvCommon::IBoxSelection*>(activeTool)) && m_endEditOnPointerUp) {
      // Only a click that picked a point goes on to EndEditing; any other click leaves the stage
      // as it is.
      if (OnClick()) EndEditing(false);
    }
  }

  virtual void SubscribeToEvents() {
    if (IPlykitTool* tool = m_plykitTool.Get()) {
      m_modeChanged = tool->ModeChanged().Subscribe([this](PlykitToolMode previous) { OnModeChanged(previous); });
      m_customToolChanged = tool->CustomToolChanged().Subscribe(
          [this](const IPlykitTool::ToolName& previous) { OnCustomToolChanged(previous); });
    }
    if (QvCommon::IQvE* editor = m_editor.Get()) {
      m_activeWindowChanged = editor->ActiveWindowChanged().Subscribe(
          [this](QvCommon::RuntimeWindow*) { OnActiveWindowChanged(); });
    }
    // A window may already be active by now, and no event would announce it, so its handle is
    // hooked up directly.
    OnActiveWindowChanged();
  }

  virtual void UnsubscribeFromEvents() {
    m_modeChanged.Reset();
    m_customToolChanged.Reset();
    m_activeWindowChanged.Reset();
    UnsubscribeFromHandle();
  }

  virtual void OnCustomToolChanged(const IPlykitTool::ToolName& previous) {
    IPlykitTool* tool = m_plykitTool.Get();
    // Runs for changes between any tools: the first branch is this tool coming on, the second this
    // tool being replaced or cleared. Changes between two other tools fall through.
    if (tool && tool->CustomTool() == Name()) {
      EnableShape();
    } else if (previous == Name()) {
      DisableShape();
    }
  }

  virtual void OnModeChanged(PlykitToolMode previous) {
    IPlykitTool* tool = m_plykitTool.Get();
    // Leaving custom mode by any route, such as a mode toggle, also gives up the custom tool.
    // OnCustomToolChanged then sees this tool's name as the previous one and disables the shape.
    if (previous == PlykitToolMode::Custom && tool && tool->CustomTool() == Name()) tool->SetCustomTool(std::nullopt);
  }

  virtual void EnableShape() {
    QvCommon::IQvE* editor = m_editor.Get();
    VornEngine::SceneObject* active = editor ? editor->Selection()->ActiveGameObject() : nullptr;
    // The target comes from the active object, so the selection has to be set before the tool is.
    // An active object without T leaves the tool on with no target, and the input handling then
    // does nothing.
    SetTarget(active ? active->template GetComponent<T>() : nullptr);
    T* target = m_target.Get();
    if (!target) return;
    UpdateShapePivot();
    target->SetIsEditing(true);
    // A target was found, so editor is not null here. The parts below the shape move to the layer
    // shared by all scenes; the shape's own object and wireframe parts keep theirs.
    const int layer = editor->CameraLayerSettings().AllScenesLayer;
    VornEngine::SceneObject* shape = target->SceneObject();
    for (VornEngine::Transform* part : shape->template GetComponentsInChildren<VornEngine::Transform>(true)) {
      VornEngine::SceneObject* object = part->SceneObject();
      if (object != shape && !object->template GetComponent<WireframeMesh>()) object->SetLayer(layer);
    }
  }

  virtual void DisableShape() {
    T* target = m_target.Get();
    // Editing is switched off first. The selection then goes back from the pivot to the shape's
    // object, unless that is being destroyed. The target is cleared last because UpdateShapePivot
    // still reads it.
    if (target) target->SetIsEditing(false);
    QvCommon::ExposeToEditor* exposed = m_exposeToEditor.Get();
    if (exposed && !exposed->MarkAsDestroyed()) {
      SelectWithoutUndo(exposed->SceneObject());
      UpdateShapePivot();
    }
    SetTarget(nullptr);
  }

  // The target's click at the pointer; true when it picked a point.
  virtual bool OnClick() {
    QvCommon::IQvE* editor = m_editor.Get();
    QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
    T* target = m_target.Get();
    if (!target || !window || !window->Camera()) return false;
    return target->Click(*window->Camera(), editor->Input()->GetPointerXY(0), LayerMask());
  }

  virtual bool CanMoveToNextStage() {
    T* target = m_target.Get();
    // An outline needs at least three points to enclose an area: 2 points are refused, 3 are
    // accepted.
    return target && target->Stage() == 0 && target->VertexCount() > 2;
  }

  virtual void EndEditing(bool forced) {
    // The pending click is used up whatever happens next. At stage 0 the forced flag makes no
    // difference: three or more points close the outline, fewer leave the tool. At stage 1 a
    // forced end leaves the tool, while a picked point only selects the pivot and moves it there.
    // Pressing Return twice on a triangle therefore closes it first and leaves second.
    m_endEditOnPointerUp = false;
    T* target = m_target.Get();
    if (!target || !target->IsEditing()) return;
    if (target->Stage() == 0) {
      if (CanMoveToNextStage()) {
        target->SetStage(1);
      } else {
        LeaveTool();
      }
      return;
    }
    if (forced) {
      LeaveTool();
      return;
    }
    if (m_pivot) SelectWithoutUndo(m_pivot->SceneObject());
    UpdateShapePivot();
  }

  // On the selected point in world space, unrotated; otherwise where it was.
  virtual void UpdateShapePivot() {
    T* target = m_target.Get();
    VornEngine::Transform* pivot = m_pivot.Get();
    if (!target || !pivot || target->SelectedIndex() < 0) return;
    // The reverse of the conversion OnLateUpdate makes during a drag, so placing the pivot does
    // not shift the point.
    pivot->SetPosition(target->Transform()->TransformPoint(target->SelectedPosition()));
    pivot->SetRotation(VornEngine::Quaternion::identity);
  }

  virtual VornEngine::SceneObject* OnNewShape() {
    QvCommon::ExposeToEditor* exposed = CreateObject();
    if (!exposed) return nullptr;
    VornEngine::SceneObject* object = exposed->SceneObject();
    IPlykitTool* tool = m_plykitTool.Get();
    QvCommon::IQvE* editor = m_editor.Get();
    VornEngine::Vector3 position;
    VornEngine::Quaternion rotation;
    // CreateObject gives null without a tool, so tool is known to exist here. The editor may still
    // be missing, in which case the shape is returned without being selected, recorded or opened
    // for editing by the tool.
    tool->GetPositionAndRotation(editor ? editor->GetWindow(QvCommon::RuntimeWindowType::Scene) : nullptr, position,
                                 rotation, false);
    object->Transform()->SetPosition(position);
    object->Transform()->SetRotation(rotation);
    T* shape = CreateShape(*exposed);
    shape->SetIsEditing(true);
    if (!editor) return object;
    QvCommon::IRuntimeUndo* undo = editor->Undo();
    // The selection change and the creation share one recorded step. The object becomes active
    // before the tool is set, because EnableShape looks for its target there.
    undo->BeginRecord();
    editor->Selection()->SetActiveObject(object);
    tool->SetCustomTool(Name());
    tool->SetMode(PlykitToolMode::Custom);
    undo->RegisterCreatedObjects({exposed});
    undo->EndRecord();
    return object;
  }

  virtual void OnEditShape() {
    if (IPlykitTool* tool = m_plykitTool.Get()) {
      // Tool before mode, as in OnNewShape: once custom mode is entered, this tool is already the
      // current one.
      tool->SetCustomTool(Name());
      tool->SetMode(PlykitToolMode::Custom);
    }
  }

  // A new cube from the tool, named after this tool, with no faces.
  virtual QvCommon::ExposeToEditor* CreateObject() {
    IPlykitTool* tool = m_plykitTool.Get();
    QvCommon::ExposeToEditor* exposed = tool ? tool->CreateNewShape(PlykitIntegration::PKShapeType::Cube) : nullptr;
    if (!exposed) return nullptr;
    exposed->SetName(Name(), false);
    // The cube only serves as a ready-made editable object; its geometry goes so that the shape
    // starts from nothing.
    if (auto* mesh = exposed->SceneObject()->template GetComponent<PlykitIntegration::PKMesh>()) mesh->Clear();
    return exposed;
  }

  // Adds T to the new object.
  virtual T* CreateShape(QvCommon::ExposeToEditor& exposeToEditor) = 0;

 private:
  static std::string TypeName() {
    const std::string& full = VornEngine::EngineTypeTable::Get(typeid(T)).fullName;
    // Keeps what follows the last dot, so a full name ending in .PKPolyShape gives PKPolyShape.
    // Without a dot rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    return full.substr(full.rfind('.') + 1);
  }
  // Built from the type and not from Name, which derived tools translate, so the stored mask does
  // not depend on the language. Changing this text loses masks already saved.
  static std::string LayerMaskKey() { return "Arbelt.DeDudaziv." + TypeName() + "Editor.LayerMask"; }

  void LeaveTool() {
    if (IPlykitTool* tool = m_plykitTool.Get()) {
      // Leaving custom mode already clears the tool through OnModeChanged. The explicit call
      // covers a tool that is set while the mode is not custom.
      tool->SetMode(PlykitToolMode::Object);
      tool->SetCustomTool(std::nullopt);
    }
  }

  // The selection changes as a consequence of the tool's own step, which records what the user did.
  void SelectWithoutUndo(VornEngine::SceneObject* object) {
    QvCommon::IQvE* editor = m_editor.Get();
    if (!editor) return;
    QvCommon::IRuntimeSelection* selection = editor->Selection();
    // The earlier setting is put back rather than true, since a caller may have switched undo off
    // itself.
    const bool enableUndo = selection->EnableUndo();
    selection->SetEnableUndo(false);
    selection->SetActiveObject(object);
    selection->SetEnableUndo(enableUndo);
  }

  void OnActiveWindowChanged() {
    // The previous window's handle is let go first, so drags in a window no longer active are not
    // recorded here. Only scene windows are asked for a selection component; for others it becomes
    // null and no handle is followed.
    UnsubscribeFromHandle();
    QvCommon::IQvE* editor = m_editor.Get();
    QvCommon::RuntimeWindow* window = editor ? editor->ActiveWindow() : nullptr;
    auto* component = window && window->WindowType() == QvCommon::RuntimeWindowType::Scene
                          ? window->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>()
                          : nullptr;
    m_selectionComponent = QvCommon::InterfaceRef<QvCommon::IRuntimeSelectionComponent>(component);
    QvHandles::PositionHandle* handle = component ? component->PositionHandle() : nullptr;
    if (!handle) return;
    m_beforeDrag = handle->BeforeDrag.Subscribe([this](QvHandles::BaseHandle* h) { OnBeforeDrag(*h); });
    m_drop = handle->Drop.Subscribe([this](QvHandles::BaseHandle* h) { OnDrop(*h); });
  }

  void UnsubscribeFromHandle() {
    m_beforeDrag.Reset();
    m_drop.Reset();
  }

  // A drag of the pivot over a closed outline, while this tool is the current one.
  bool IsPointDrag() const {
    IPlykitTool* tool = m_plykitTool.Get();
    QvCommon::IQvE* editor = m_editor.Get();
    T* target = m_target.Get();
    // Stage 0 is excluded because the outline is still being clicked together. A true result also
    // guarantees a target, which both drag handlers use without checking again.
    return tool && editor && target && m_pivot && tool->CustomTool() == Name() && target->Stage() != 0 &&
           editor->Selection()->ActiveGameObject() == m_pivot->SceneObject();
  }

  void OnBeforeDrag(QvHandles::BaseHandle& handle) {
    if (!IsPointDrag()) return;
    // The handle would otherwise record the pivot's own move beside the shape's step. The points
    // and mesh state are taken now, before the drag changes them.
    handle.EnableUndo = false;
    m_oldPositions = m_target->Positions();
    m_oldState = m_target->GetState(true);
  }

  void OnDrop(QvHandles::BaseHandle& handle) {
    if (!IsPointDrag()) return;
    handle.EnableUndo = true;
    T* target = m_target.Get();
    // The mesh is refreshed before the new state is read, so that the recorded state belongs to
    // the dropped points.
    target->Refresh();
    RecordState(*target, m_oldState, target->GetState(true), m_oldPositions, target->Positions());
  }

  // One step of the shape's mesh state and points; each side leaves shape editing first.
  void RecordState(T& target, std::shared_ptr<PlykitIntegration::MeshEditorState> oldState,
                   std::shared_ptr<PlykitIntegration::MeshEditorState> newState,
                   std::vector<VornEngine::Vector3> oldPositions, std::vector<VornEngine::Vector3> newPositions) {
    QvCommon::IQvE* editor = m_editor.Get();
    if (!editor) return;
    // Builds one direction of the step. The state and points live inside the closure and are only
    // read, so undo and redo can alternate any number of times. The shape is held by Ref and
    // looked up at each run; false is returned when it is gone or no state was taken.
    const auto side = [this, shape = VornEngine::Ref<T>(&target)](
                          std::shared_ptr<PlykitIntegration::MeshEditorState> state,
                          std::vector<VornEngine::Vector3> positions) {
      return [this, shape, state = std::move(state), positions = std::move(positions)](QvCommon::Record&) {
        if (!state) return false;
        if (IPlykitTool* tool = m_plykitTool.Get()) tool->SetMode(PlykitToolMode::Object);
        T* live = shape.Get();
        if (!live) return false;
        live->SetState(*state);
        live->SetPositions(positions);
        UpdateShapePivot();
        return true;
      };
    };
    // The state after the drag is passed first, for redo, and the one before it second, for undo.
    editor->Undo()->CreateRecord(side(std::move(newState), std::move(newPositions)),
                                 side(std::move(oldState), std::move(oldPositions)));
  }

  // Filled by OnBeforeDrag and used by OnDrop; meaningful only between the two.
  std::shared_ptr<PlykitIntegration::MeshEditorState> m_oldState;
  std::vector<VornEngine::Vector3> m_oldPositions;
  bool m_endEditOnPointerUp = false;
  bool m_isShapeSelected = false;
  VornEngine::Ref<QvCommon::ExposeToEditor> m_exposeToEditor;
  VornEngine::Ref<T> m_target;
  VornEngine::Ref<VornEngine::Transform> m_pivot;
  VornEngine::Ref<QvCommon::LockAxes> m_lockAxes;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  QvCommon::InterfaceRef<IPlykitTool> m_plykitTool;
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelectionComponent> m_selectionComponent;
  QvCommon::InterfaceRef<QvCommon::ILocalization> m_localization;

  VornEngine::ScopedConnection m_modeChanged;
  VornEngine::ScopedConnection m_customToolChanged;
  VornEngine::ScopedConnection m_activeWindowChanged;
  // These two follow the active window's handle and are replaced when the window changes, while
  // the three above last from the first frame to destruction.
  VornEngine::ScopedConnection m_beforeDrag;
  VornEngine::ScopedConnection m_drop;
};

}  // namespace Arbelt::DeDudaziv
