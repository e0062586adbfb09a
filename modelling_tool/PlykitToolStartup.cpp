// Start-up, the editors table, the custom tools, window following and shutdown.

#include <algorithm>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/LockAxes.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ISelectionComponentState.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IWindowManager.h"
#include "mesh/PKAutoUVEditor.h"
#include "mesh/PKBuiltinMaterials.h"
#include "mesh/PKMaterialEditor.h"
#include "mesh_editors/PKEdgeEditor.h"
#include "mesh_editors/PKFaceEditor.h"
#include "mesh_editors/PKVertexEditor.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/base/IPlykitCustomTool.h"
#include "modelling_tool/palette/MaterialPaletteManager.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/IBoxSelection.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DeDudaziv {

using QvCommon::IOC;
using QvCommon::RuntimeWindowType;

namespace {

// SetCanSelect looks windows up by this name, while IsSceneWindow goes by the window type.
constexpr const char* kSceneWindowTypeName = "Scene";

// A null window counts as no scene window, so callers can pass the result of ActiveWindow() or a
// component lookup without testing it first.
bool IsSceneWindow(const QvCommon::RuntimeWindow* window) {
  return window && window->WindowType() == RuntimeWindowType::Scene;
}

}  // namespace

// ---- Creation ----

void PlykitTool::CreateEditors() {
  // The mode's integer value is the index into m_meshEditors, so each editor must sit in the slot
  // of its own mode. The editors are components on the tool's own scene object, and the table
  // holds them through their IMeshEditor interface.
  VornEngine::SceneObject* object = SceneObject();
  m_meshEditors[static_cast<int>(PlykitToolMode::Vertex)] =
      QvCommon::InterfaceRef<IMeshEditor>(object->AddComponent<PlykitIntegration::PKVertexEditor>());
  m_meshEditors[static_cast<int>(PlykitToolMode::Edge)] =
      QvCommon::InterfaceRef<IMeshEditor>(object->AddComponent<PlykitIntegration::PKEdgeEditor>());
  m_meshEditors[static_cast<int>(PlykitToolMode::Face)] =
      QvCommon::InterfaceRef<IMeshEditor>(object->AddComponent<PlykitIntegration::PKFaceEditor>());
}

void PlykitTool::OnCreate() {
  // Paired with the UnregisterFallback in OnDestroy, which passes the same pointer.
  IOC::RegisterFallback<IPlykitTool>(static_cast<IPlykitTool*>(this));
  m_qvStudio = QvCommon::InterfaceRef<QvCommon::IQvStudio>(IOC::Resolve<QvCommon::IQvStudio>());
  m_rte = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(IOC::Resolve<QvCommon::IWindowManager>());
  // Without a window manager there is nothing to subscribe to, and SetCanSelect falls back to the
  // single scene window that m_rte reports.
  if (QvCommon::IWindowManager* wm = m_wm.Get()) {
    m_windowManagerConnections.emplace_back(
        wm->WindowCreated().Subscribe([this](VornEngine::Transform* window) { OnWindowCreated(window); }));
    // The layout needs nothing of the tool; the subscription is kept for its removal order.
    m_windowManagerConnections.emplace_back(wm->AfterLayout().Subscribe([](QvCommon::IWindowManager*) {}));
  }
  VornEngine::SceneObject* object = SceneObject();
  object->AddComponent<MaterialPaletteManager>();
  m_materialEditor = QvCommon::InterfaceRef<PlykitIntegration::IMaterialEditor>(
      object->AddComponent<PlykitIntegration::PKMaterialEditor>());
  m_autoUVEditor = QvCommon::InterfaceRef<PlykitIntegration::IAutoUVEditor>(
      object->AddComponent<PlykitIntegration::PKAutoUVEditor>());
  m_customTools.clear();
  m_customToolPanels.clear();
  m_customToolNames.clear();
  IOC::RegisterFallback<PlykitIntegration::IMaterialEditor>(m_materialEditor.Get());
  m_uv = std::make_shared<PlykitIntegration::PKAutoUnwrapSettings>();
  // The handler captures this, so the connection is kept in m_uvChanged and reset in OnDestroy.
  m_uvChanged = m_uv->Changed.Subscribe([this] { OnUVChanged(); });

  // The editors' own creation steps run only once the table and the pivot exist.
  const bool wasActive = object->ActiveSelf();
  // The former active state is saved first and put back at the end, so a tool object that was
  // inactive before this step stays inactive after it.
  object->SetActive(false);
  CreateEditors();
  // With no IQvE service the comparison is skipped and the editors start with center mode off.
  const bool center = m_rte && m_rte->Tools()->PivotMode() == QvCommon::RuntimePivotMode::Center;
  for (IMeshEditor* editor : Editors()) editor->SetCenterMode(center);
  UpdateGlobalMode();

  VornEngine::SceneObject* pivot = VornEngine::SceneObject::Create("Pivot");
  pivot->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  pivot->AddComponent<QvCommon::LockAxes>();
  m_pivot = VornEngine::Ref<VornEngine::Transform>(pivot->Transform());
  UpdatePivotLockAxesState();
  pivot->Transform()->SetParent(Transform(), false);
  // The pivot can itself be the selected object, as OnEditorSelectionChanged checks, so its marker
  // turns off deletion, inspection and duplication for it.
  auto* marker = pivot->AddComponent<QvCommon::ExposeToEditor>();
  marker->CanDelete = false;
  marker->CanInspect = false;
  marker->CanDuplicate = false;
  object->SetActive(wasActive);
}

void PlykitTool::OnFirstFrame() {
  // Object selection is allowed in Object mode alone; in the vertex, edge and face modes it is
  // switched off in the scene windows.
  SetCanSelect(m_mode == PlykitToolMode::Object);
  if (QvCommon::IQvE* rte = m_rte.Get()) {
    // A scene window that is active already raised its event before the subscription below
    // existed, so the handler is called by hand once.
    if (IsSceneWindow(rte->ActiveWindow())) OnActiveWindowChanged();
    QvCommon::RuntimeTools* tools = rte->Tools();
    // These connections share one list, so OnDestroy can drop them together. Their handlers
    // capture this and must not outlive the tool.
    m_runtimeConnections.emplace_back(
        rte->Selection()->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) {
          // Subscribed for the tool's whole life; the handler itself returns early while
          // m_objectSelectionHandlerAttached is off.
          OnEditorSelectionChanged();
        }));
    m_runtimeConnections.emplace_back(tools->ToolChanged().Subscribe([this] { OnEditorToolChanged(); }));
    m_runtimeConnections.emplace_back(
        rte->ActiveWindowChanged().Subscribe([this](QvCommon::RuntimeWindow*) { OnActiveWindowChanged(); }));
    m_runtimeConnections.emplace_back(tools->PivotModeChanging().Subscribe([this] { OnPivotModeChanging(); }));
    m_runtimeConnections.emplace_back(tools->PivotModeChanged().Subscribe([this] { OnPivotModeChanged(); }));
    m_runtimeConnections.emplace_back(
        tools->PivotRotationChanging().Subscribe([this] { OnPivotRotationChanging(); }));
    m_runtimeConnections.emplace_back(tools->PivotRotationChanged().Subscribe([this] { OnPivotRotationChanged(); }));
    if (QvCommon::IQvStudio* studio = m_qvStudio.Get())
      m_runtimeConnections.emplace_back(studio->SceneLoading().Subscribe([this] { OnSceneLoading(); }));
  }
  if (auto* settings = IOC::Resolve<QvCommon::ISettingsComponent>()) {
    // Captures the settings pointer by value, so the copies held by the two subscriptions stay
    // usable after this method returns. The scale is read at the time of the call, not taken from
    // the event's arguments.
    const auto update = [settings] { PlykitIntegration::PKBuiltinMaterials::SetScaleMultiplicator(settings->UIScale()); };
    m_runtimeConnections.emplace_back(settings->ResetToDefaultsEvent().Subscribe(
        [update](QvCommon::ISettingsComponent*) { update(); }));
    m_runtimeConnections.emplace_back(settings->UIScaleChanged().Subscribe(
        [update](QvCommon::ISettingsComponent*, float, float) { update(); }));
    // The events report later changes, so the scale in force now has to be applied once here.
    update();
  }
}

// ---- Shutdown ----

void PlykitTool::OnDestroy() {
  // Leaving the element modes comes first, while the editors, the pivot and the subscriptions are
  // still in place for SetMode to work with.
  SetMode(PlykitToolMode::Object);
  IOC::UnregisterFallback<IPlykitTool>(static_cast<IPlykitTool*>(this));
  if (m_materialEditor) IOC::UnregisterFallback<PlykitIntegration::IMaterialEditor>(m_materialEditor.Get());
  // Dropped before the editors and the pivot are destroyed, so that no selection, tool or window
  // event runs a handler on half-removed parts.
  m_runtimeConnections.clear();
  // Runs before the two references are cleared, in the same order as in OnActiveWindowChanged.
  UnsubscribeFromEvents();
  m_selectionComponent = nullptr;
  m_boxSelection = nullptr;
  m_windowManagerConnections.clear();
  for (auto& entry : m_meshEditors) {
    // The table holds interfaces, but Destroy needs the component, hence the cross-cast. An empty
    // slot gives a null pointer, which dynamic_cast passes on as null, so it is skipped.
    if (auto* component = dynamic_cast<VornEngine::Component*>(entry.Get())) VornEngine::Object::Destroy(component);
    entry = nullptr;
  }
  if (auto* component = dynamic_cast<VornEngine::Component*>(m_materialEditor.Get()))
    VornEngine::Object::Destroy(component);
  if (auto* component = dynamic_cast<VornEngine::Component*>(m_autoUVEditor.Get()))
    VornEngine::Object::Destroy(component);
  // The pivot is a scene object of its own, so the whole object is destroyed, not just a component
  // as with the editors.
  if (VornEngine::Transform* pivot = Pivot()) VornEngine::Object::Destroy(pivot->SceneObject());
  // An instance may have been destroyed elsewhere in the meantime; its reference then yields null
  // and there is nothing left to destroy.
  for (auto& [name, instance] : m_customTools)
    if (VornEngine::SceneObject* live = instance.Get()) VornEngine::Object::Destroy(live);
  m_customTools.clear();
  m_customToolPanels.clear();
  m_customToolNames.clear();
  m_uvChanged.Reset();
}

// ---- Custom tools ----

void PlykitTool::RegisterCustomTool(const std::string& name, VornEngine::SceneObject* tool,
                                    VornEngine::SceneObject* panel) {
  // Both checks come before anything is created, so a taken name or a null tool throws and leaves
  // the tables as they were.
  if (m_customToolPanels.contains(name))
    throw VornEngine::ArgumentException("A custom tool named \"" + name + "\" is already registered.", "name");
  if (!tool) throw VornEngine::ArgumentNullException("tool");
  // The tool works with its own instance under its transform, and destroys that instance later.
  // The passed object stays untouched.
  VornEngine::SceneObject* instance = VornEngine::Object::Instantiate(tool, Transform(), false);
  instance->SetName(name);
  m_customTools[name] = VornEngine::Ref<VornEngine::SceneObject>(instance);
  // The panel is only referenced here and instantiated on demand by GetCustomToolUI. It may be
  // null: the entry still marks the name as taken, and the interface is then an empty object.
  m_customToolPanels[name] = VornEngine::Ref<VornEngine::SceneObject>(panel);
  // Kept beside the maps because this list preserves the order of registration.
  m_customToolNames.push_back(name);
}

void PlykitTool::UnregisterCustomTool(const std::string& name) {
  // An unknown name is no error: nothing is found here, and the two erasures below remove nothing.
  // The panel passed at registration is forgotten but not destroyed.
  if (const auto found = m_customTools.find(name); found != m_customTools.end()) {
    if (VornEngine::SceneObject* live = found->second.Get()) VornEngine::Object::Destroy(live);
    m_customTools.erase(found);
  }
  m_customToolPanels.erase(name);
  std::erase(m_customToolNames, name);
}

IPlykitCustomTool* PlykitTool::GetCustomTool(const std::string& name) {
  const auto found = m_customTools.find(name);
  // An unknown name throws, whereas a registered tool whose instance is gone, or which has no
  // IPlykitCustomTool component, gives null. Callers have to handle both.
  if (found == m_customTools.end())
    throw VornEngine::ArgumentException("No custom tool named \"" + name + "\" is registered.", "name");
  VornEngine::SceneObject* instance = found->second.Get();
  return instance ? instance->GetComponentInChildren<IPlykitCustomTool>(true) : nullptr;
}

VornEngine::SceneObject* PlykitTool::GetCustomToolUI(const std::string& name) {
  // Unlike GetCustomTool, this does not throw for an unknown name: a missing, null or destroyed
  // panel leads to a new empty object. Each call creates another object and the tool keeps no
  // reference to it, so the caller has to look after it.
  const auto found = m_customToolPanels.find(name);
  VornEngine::SceneObject* panel = found == m_customToolPanels.end() ? nullptr : found->second.Get();
  VornEngine::SceneObject* ui = panel ? VornEngine::Object::Instantiate(panel) : VornEngine::SceneObject::Create(name);
  ui->SetName(name);
  // Both the instantiated panel and the empty object leave here with a RectTransform, so callers
  // can rely on it for layout.
  if (!ui->GetComponent<VornEngine::UI::RectTransform>()) ui->AddComponent<VornEngine::UI::RectTransform>();
  return ui;
}

// ---- Following the windows ----

void PlykitTool::SetCanSelect(bool value) {
  // With a window manager, the setting goes to the selection state of each scene window, under
  // this tool as the key argument. Without one, it goes straight to the selection component of the
  // one scene window.
  if (QvCommon::IWindowManager* wm = m_wm.Get()) {
    for (VornEngine::Transform* window : wm->GetWindows(kSceneWindowTypeName)) {
      auto* runtimeWindow = window ? window->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true)
                                   : nullptr;
      auto* state = runtimeWindow
                        ? runtimeWindow->IOCContainer().Resolve<QvCommon::ISelectionComponentState>()
                        : nullptr;
      // A window that has no runtime window or no selection state is passed over, and the rest
      // still get the value.
      if (!state) continue;
      state->CanSelect(this, value);
      state->CanSelectAll(this, value);
    }
    return;
  }
  QvCommon::RuntimeWindow* scene = m_rte ? m_rte->GetWindow(RuntimeWindowType::Scene) : nullptr;
  auto* component = scene ? scene->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>() : nullptr;
  if (!component) return;
  component->SetCanSelect(value);
  component->SetCanSelectAll(value);
}

void PlykitTool::OnWindowCreated(VornEngine::Transform* window) {
  // SetCanSelect reaches just the windows that exist when it runs, so a scene window opened during
  // vertex, edge or face mode is locked here. In Object mode a new window needs no change.
  if (m_mode == PlykitToolMode::Object || !window) return;
  auto* runtimeWindow = window->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
  if (!IsSceneWindow(runtimeWindow)) return;
  auto* state = runtimeWindow->IOCContainer().Resolve<QvCommon::ISelectionComponentState>();
  if (!state) return;
  state->CanSelect(this, false);
  state->CanSelectAll(this, false);
}

void PlykitTool::OnActiveWindowChanged() {
  // The old window's events must be unsubscribed before the references move to the new window, and
  // subscribed again after. When the active window is not a scene window, both references become
  // null and SubscribeToEvents still runs.
  m_hasManualUVs = false;
  m_hasAutoUVs = false;
  UnsubscribeFromEvents();
  QvCommon::RuntimeWindow* window = m_rte ? m_rte->ActiveWindow() : nullptr;
  if (IsSceneWindow(window)) {
    m_selectionComponent = QvCommon::InterfaceRef<QvCommon::IRuntimeSelectionComponent>(
        window->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>());
    m_boxSelection =
        QvCommon::InterfaceRef<QvCommon::IBoxSelection>(window->IOCContainer().Resolve<QvCommon::IBoxSelection>());
  } else {
    m_selectionComponent = nullptr;
    m_boxSelection = nullptr;
  }
  SubscribeToEvents();
}

void PlykitTool::OnSceneLoading() {
  // The selections are dropped before the mode changes, because GetEditor goes by the current mode
  // and would no longer return the editor whose selection has to be cleared.
  m_faceGroupSelection = nullptr;
  m_currentSelection = nullptr;
  if (IMeshEditor* editor = GetEditor()) editor->ClearSelection();
  SetMode(PlykitToolMode::Object);
}

// ---- Following the object selection ----

void PlykitTool::OnEditorSelectionChanged() {
  if (!m_objectSelectionHandlerAttached) return;
  IMeshEditor* editor = GetEditor();
  // With no editor for the current mode, the change is passed on to listeners and the element
  // selection is left alone.
  if (!editor) {
    m_objectSelectionChanged.Raise();
    return;
  }
  // While the pivot is active or selected, the user is still working on elements, so the editor
  // gets the current selection again. Picking another object, say a second mesh, clears the
  // element selection instead.
  if (PivotIsActive() || (m_rte && Pivot() && m_rte->Selection()->IsSelected(Pivot()->SceneObject()))) {
    editor->SetSelection(m_currentSelection);
  } else {
    editor->ClearSelection();
  }
  OnSelectionChanged();
}

}  // namespace Arbelt::DeDudaziv
