/*
 * Runs the editor's central object: it registers itself as the named IQvE instance, holds undo,
 * selection and drag and drop, keeps the window list and gates input by the opened and busy
 * states. OnCreate claims the instance and OnFirstFrame finds the inputs; a second copy never sets
 * m_isInstance, so its first-frame, update and destroy steps return at once. Registering,
 * duplicating and deleting objects each sort the markers, open an undo group if none is recording,
 * change the selection inside it and raise their event last.
 */
#include "core/QvEBase.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "core/DisabledUndo.h"
#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IUIRaycaster.h"
#include "core/InputLow.h"
#include "core/QvEBaseInput.h"
#include "core/QvEStandaloneInputModule.h"
#include "core/QvEUIRaycaster.h"
#include "core/QvEVersion.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeSelection.h"
#include "core/RuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "core/TapwellCamera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Vesk_InputField.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

using VornEngine::Ref;
namespace UI = VornEngine::UI;

namespace {

constexpr const char* kInstanceName = "Instance";

// Types of higher subsystems are reached by their registered names only; until one is registered its step is skipped.
void AddComponentByName(VornEngine::SceneObject& object, const char* fullName) {
  if (const VornEngine::EngineTypeInfo* type = VornEngine::EngineTypeTable::FindByFullName(fullName))
    object.AddComponent(type->type);
}

// The sibling index of each marker's transform (0 where it is in no sibling list, as a template root). Each sibling
// list is walked once however many of the markers share it: a search per marker would cost with the square of a
// large deletion.
std::unordered_map<const VornEngine::Transform*, int> SiblingIndices(const std::vector<ExposeToEditor*>& markers) {
  std::unordered_map<const VornEngine::Transform*, int> indices;
  std::unordered_set<const VornEngine::Transform*> parents;
  std::unordered_set<int> scenes;
  for (const ExposeToEditor* marker : markers) {
    VornEngine::Transform* parent = marker->Transform()->Parent();
    if (parent) {
      if (!parents.insert(parent).second) continue;
      // Every child is recorded, marked or not, so later markers under the same parent find their
      // index without another walk.
      for (int i = 0; i < parent->ChildCount(); ++i) indices.emplace(parent->GetChild(i), i);
    } else {
      const VornEngine::Scene scene = marker->SceneObject()->Scene();
      // Root objects have no parent to key on, so their list is recognised by the scene's handle.
      if (!scenes.insert(scene.Handle()).second) continue;
      const std::vector<VornEngine::SceneObject*> roots = scene.RootObjects();
      for (std::size_t i = 0; i < roots.size(); ++i) indices.emplace(roots[i]->Transform(), static_cast<int>(i));
    }
  }
  return indices;
}

// The markers of the objects that pass the filter, highest sibling index first.
template <class Filter>
ExposeToEditorArray SortedMarkers(const GameObjectArray& objects, Filter&& accept) {
  std::vector<ExposeToEditor*> markers;
  for (VornEngine::SceneObject* object : objects) {
    // Null objects, objects without a marker and refused markers drop out, so the result can be
    // shorter than the input or empty.
    if (!object) continue;
    if (auto* marker = object->GetComponent<ExposeToEditor>(); marker && accept(*marker)) markers.push_back(marker);
  }
  const std::unordered_map<const VornEngine::Transform*, int> indices = SiblingIndices(markers);
  std::vector<std::pair<int, ExposeToEditor*>> keyed;
  keyed.reserve(markers.size());
  for (ExposeToEditor* marker : markers) {
    auto found = indices.find(marker->Transform());
    keyed.emplace_back(found == indices.end() ? 0 : found->second, marker);
  }
  // Stable, so markers with equal indices under different parents keep the caller's order: indices
  // 0, 2, 2 come out as 2, 2, 0 with the two 2s in input order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  ExposeToEditorArray sorted;
  sorted.reserve(keyed.size());
  for (const auto& [index, marker] : keyed) sorted.emplace_back(marker);
  return sorted;
}

// Keeps the order and also the objects without a marker, so a selection made from it can hold
// objects that the undo record leaves out.
ObjectArray ToObjectArray(const GameObjectArray& objects) {
  ObjectArray list;
  for (VornEngine::SceneObject* object : objects) list.emplace_back(object);
  return list;
}

// Opens an undo group unless one is recording already (an outer operation's); the caller closes only its own.
bool BeginGroupIfIdle(IRuntimeUndo& undo) {
  if (undo.IsRecording()) return false;
  undo.BeginRecord();
  return true;
}

}  // namespace

QvEBase::QvEBase()
    : m_tools(std::make_unique<RuntimeTools>()), m_cursorHelper(std::make_unique<QvCommon::CursorHelper>()) {}

QvEBase::~QvEBase() = default;

// Copies the settings and the two public events only. Services, windows and the registration stay
// with each editor. m_isOpened is taken as a bare flag; the gate and the events of SetIsOpened do
// not run here.
QvEBase& QvEBase::operator=(const QvEBase& other) {
  ScriptBehaviour::operator=(other);
  m_cameraLayerSettings = other.m_cameraLayerSettings;
  m_createHierarchyRoot = other.m_createHierarchyRoot;
  m_useBuiltinUndo = other.m_useBuiltinUndo;
  m_isOpened = other.m_isOpened;
  m_componentEditorSettings = other.m_componentEditorSettings;
  IsOpenedEvent = other.IsOpenedEvent;
  IsClosedEvent = other.IsClosedEvent;
  return *this;
}

// ---- The registered instance ----

IQvE* QvEBase::Instance() { return IOC::Resolve<IQvE>(kInstanceName); }

// Null clears whichever instance is registered, not just the caller's own, which is why OnDestroy
// compares before calling this.
void QvEBase::SetInstance(IQvE* value) {
  if (value) {
    IOC::Register<IQvE>(kInstanceName, value);
  } else if (IQvE* current = Instance()) {
    IOC::Unregister<IQvE>(kInstanceName, current);
  }
}

void QvEBase::Init() {
  // The version is logged once per process; the fallback comes back whenever a cleared locator lost it.
  static const bool logged = [] {
    VornEngine::Debug::LogFormat("QvE {0} initialized", QvEVersion::Version.ToString());
    return true;
  }();
  (void)logged;
  if (!IOC::IsFallbackRegistered<IQvE>()) IOC::RegisterFallback<IQvE>(IOC::Factory<IQvE>(&QvEBase::RegisterQvE));
}

IQvE* QvEBase::RegisterQvE() {
  if (!Instance()) {
    VornEngine::SceneObject* editor = VornEngine::SceneObject::Create("QvE");
    QvEBase* runtime = editor->AddComponent<QvEBase>();
    runtime->BuildUp(editor);
  }
  // Read back from the registry, where OnCreate puts the new component, so a new editor and an
  // existing one are returned the same way.
  return Instance();
}

void QvEBase::BuildUp(VornEngine::SceneObject* editor) {
  VornEngine::SceneObject* ui = VornEngine::SceneObject::Create("UI");
  ui->Transform()->SetParent(editor->Transform(), true);
  RenderPipelineInfo::ForceUseRenderTextures = false;
  auto* canvas = ui->AddComponent<UI::Canvas>();
  canvas->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(-32768);
  AddComponentByName(*editor, "Arbelt.QvCommon.QvEGraphics");

  VornEngine::SceneObject* sceneWindowObject = VornEngine::SceneObject::Create("SceneWindow");
  sceneWindowObject->Transform()->SetParent(ui->Transform(), false);
  sceneWindowObject->AddComponent<UI::RectTransform>();
  auto* sceneWindow = sceneWindowObject->AddComponent<RuntimeCameraWindow>();
  sceneWindow->SetIsPointerOver(true);
  sceneWindow->SetWindowType(RuntimeWindowType::Scene);
  VornEngine::Camera* camera = TapwellCamera::main.Get();
  if (!camera) camera = VornEngine::SceneObject::Create("QvE SceneView Camera")->AddComponent<VornEngine::Camera>();
  sceneWindow->SetCamera(camera);
  if (RenderPipelineInfo::Type() == RPType::Standard) AddComponentByName(*sceneWindowObject, "Arbelt.QvCommon.QvEGraphicsLayer");

  auto* eventSystem = VornEngine::FindFirst<UI::EventSystem>();
  // An event system already in the scene is reused, so no second one is added beside it.
  if (!eventSystem) {
    eventSystem = editor->AddComponent<UI::EventSystem>();
    editor->AddComponent<QvEStandaloneInputModule>()->UseMouse = false;
  }

  auto* rect = dynamic_cast<UI::RectTransform*>(sceneWindowObject->Transform());
  // Anchors at (0, 0) and (1, 1) with zero offsets make the window fill its parent whatever the
  // parent's size, which needs a rectangle on both levels.
  if (rect && dynamic_cast<UI::RectTransform*>(rect->Parent())) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0, 0});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }

  m_uiRaycaster = InterfaceRef<IUIRaycaster>(ui->AddComponent<QvEUIRaycaster>());
  // With the event system set, OnFirstFrame skips its own search for one.
  m_eventSystem = eventSystem;
}

// ---- Engine steps ----

void QvEBase::OnCreate() {
  // A second editor stops here with its services unset and m_isInstance false; code that can run
  // on it has to test for that, as OnFocusChanged does for m_dragDrop.
  if (Instance()) {
    VornEngine::Debug::LogWarning("Another instance of QvE exists");
    return;
  }
  if (m_useBuiltinUndo) {
    m_undo = std::make_unique<RuntimeUndo>(this);
  } else {
    m_undo = std::make_unique<DisabledUndo>();
  }
  IUIRaycaster* raycaster = IOC::Resolve<IUIRaycaster>();
  if (!raycaster) {
    const auto found = SceneObject()->GetComponentsInChildren<IUIRaycaster>(true);
    if (!found.empty()) raycaster = found.front();
  }
  m_uiRaycaster = InterfaceRef<IUIRaycaster>(raycaster);
  m_isVR = false;
  m_selection = std::make_unique<RuntimeSelection>(this);
  m_dragDrop = std::make_unique<QvCommon::DragDrop>(this);
  m_object = InterfaceRef<IRuntimeObjects>(GetComponent<IRuntimeObjects>());
  // Registered after the services exist and before the open sequence below, so a listener of the
  // opened event already finds this instance with its undo and selection.
  SetInstance(this);
  m_isInstance = true;

  // The whole open or close sequence runs once, events included.
  const bool opened = m_isOpened;
  // SetIsOpened returns early when the value does not change, so the flag is flipped first: a
  // saved true becomes false here and is then opened through the setter.
  m_isOpened = !opened;
  SetIsOpened(opened);

  if (m_createHierarchyRoot) {
    VornEngine::SceneObject* root = VornEngine::SceneObject::FindWithTag(ExposeToEditor::HierarchyRootTag);
    // The tag also serves as the new object's name. A root that is already there is reused, but
    // moved to the origin as well.
    if (!root) root = VornEngine::SceneObject::Create(ExposeToEditor::HierarchyRootTag);
    root->Transform()->SetPosition({0, 0, 0});
    root->SetTag(ExposeToEditor::HierarchyRootTag);
  }
}

void QvEBase::OnFirstFrame() {
  if (!m_isInstance) return;
  // Owned by a member because m_input and m_touchInput may refer to it for as long as the editor
  // lives. It stands in separately for each of the two that the locator cannot supply.
  m_inputLow = std::make_unique<InputLow>();
  IInput* input = IOC::Resolve<IInput>();
  m_input = InterfaceRef<IInput>(input ? input : m_inputLow.get());
  ITouchInput* touchInput = IOC::Resolve<ITouchInput>();
  m_touchInput = InterfaceRef<ITouchInput>(touchInput ? touchInput : m_inputLow.get());
  // The gate holds plain pointers chosen earlier, so it has to choose again now that the inputs
  // are known.
  ApplyInputGate();

  if (!GetComponent<QvEBaseInput>()) SceneObject()->AddComponent<QvEBaseInput>();
  if (!m_eventSystem) {
    m_eventSystem = VornEngine::FindFirst<UI::EventSystem>();
    if (!m_eventSystem) {
      VornEngine::SceneObject* object = VornEngine::SceneObject::Create("EventSystem");
      object->Transform()->SetParent(Root(), false);
      m_eventSystem = object->AddComponent<UI::EventSystem>();
      object->AddComponent<QvEStandaloneInputModule>()->UseMouse = false;
    }
  }
  if (!m_object) {
    AddComponentByName(*SceneObject(), "Arbelt.QvCommon.RuntimeObjects");
    // Asked for again because the step above adds nothing while the type is unregistered; m_object
    // then stays null.
    m_object = InterfaceRef<IRuntimeObjects>(GetComponent<IRuntimeObjects>());
  }
}

void QvEBase::OnDisable() {
  // Finishes a play-mode change that is still waiting for the end of its frame, since the routine
  // of a deactivated object may not resume. Closing the editor meets this case: SetIsOpened stops
  // playing and then deactivates the root.
  if (m_isPlayModeStateChanging) RaisePlaymodeStateChanged();
}

void QvEBase::OnDestroy() {
  if (!m_isInstance) return;
  // Set before closing, because SetIsOpened reads it to leave the object's active state alone.
  m_isDestroying = true;
  SetIsOpened(false);
  m_object = nullptr;
  m_dragDrop->Reset();
  // Another editor may have been registered since; its registration must survive this one's end.
  if (Instance() == static_cast<IQvE*>(this)) SetInstance(nullptr);
}

void QvEBase::OnUpdate() {
  if (!m_isInstance) return;
  UpdateCurrentInputField();
  IInput* input = Input();
  // Rounding up turns any scroll into at least one step, so small changes do not look like new
  // scrolls: 0 to 0.1 goes from 0 to 1 and is a start, 0.1 to 0.3 stays at 1, and 0.3 to 1.5
  // changes to 2 but is no start, as the axis was not at rest.
  const float z = std::ceil(std::fabs(input->GetAxis(InputAxis::Z)));
  bool scrollStart = false;
  if (z != m_zAxis) {
    scrollStart = m_zAxis == 0.0f;
    m_zAxis = z;
  }
  const bool press =
      input->GetPointerDown(0) || input->GetPointerDown(1) || input->GetPointerDown(2) || input->GetPointerUp(0);
  // A key press counts only while no input field has the focus, or typing would move the
  // activation to the window under the pointer. Pointer presses and a starting scroll count in
  // either case.
  if (!press && !scrollStart && (!input->IsAnyKeyDown() || IsInputFieldFocused())) return;

  IUIRaycaster* raycaster = Raycaster();
  if (!raycaster) return;
  std::vector<UI::RaycastResult> hits;
  raycaster->Raycast(hits);

  UI::Selectable* selectable = nullptr;
  int selectableCount = 0;
  for (const UI::RaycastResult& hit : hits) {
    if (!hit.sceneObject) continue;
    if (auto* control = hit.sceneObject->GetComponent<UI::Selectable>()) {
      selectable = control;
      ++selectableCount;
    }
  }
  // Selects only when exactly one hit carries a control; with two or more on top of each other
  // none is chosen.
  if (selectableCount == 1) selectable->Select();

  for (const UI::RaycastResult& hit : hits) {
    RuntimeWindow* window = hit.sceneObject ? WindowHolding(*hit.sceneObject->Transform()) : nullptr;
    if (!window) continue;
    // A pointer press activates the first window found along the hits. A scroll or a key activates
    // only windows that allow it, and the search goes on past those that do not.
    if (press || window->ActivateOnAnyKey()) {
      ActivateWindow(window);
      return;
    }
  }
}

// A part of a window may stand outside it, over another window's background (a drop-down list opened near its lower
// edge): a hit on the part is a hit in its own window, or the window below would take the activation, and with it the
// rays of the part under the pointer.
RuntimeWindow* QvEBase::WindowHolding(VornEngine::Transform& hit) const {
  // Walks from the hit towards the root, so the nearest registered ancestor wins when windows are
  // nested. An entry whose window is gone ends the walk with null, and the caller moves on to the
  // next hit.
  for (VornEngine::Transform* object = &hit; object; object = object->Parent()) {
    const int id = object->SceneObject()->InstanceId();
    const auto entry =
        std::find_if(m_windows.begin(), m_windows.end(), [id](const WindowEntry& e) { return e.objectId == id; });
    if (entry != m_windows.end()) return entry->window.Get();
  }
  return nullptr;
}

void QvEBase::OnFocusChanged(bool focused) {
  if (m_dragDrop) m_dragDrop->Reset();
  m_isPaused = !focused;
}

void QvEBase::OnPauseChanged(bool paused) { m_isPaused = paused; }

// Counts as a pause, so UnregisterWindow stays quiet while the windows are torn down.
void QvEBase::OnQuitting() { m_isPaused = true; }

// ---- Services ----

IRuntimeSelection* QvEBase::Selection() { return m_selection.get(); }

VornEngine::Transform* QvEBase::Root() const { return Transform(); }

// ---- States ----

void QvEBase::ApplyInputGate() {
  // Both active pointers end up non-null in every branch, so OnUpdate can use the input without a
  // test. This has to run after each change of the opened state, the busy state or the inputs.
  if (IsOpened() && !IsBusy()) {
    m_activeInput = m_input ? m_input.Get() : &m_disabledInput;
    m_activeTouchInput = m_touchInput ? m_touchInput.Get() : &m_disabledInput;
  } else {
    m_activeInput = &m_disabledInput;
    m_activeTouchInput = &m_disabledInput;
  }
}

void QvEBase::SetIsDirty(bool value) {
  if (value == m_isDirty) return;
  m_isDirty = value;
  m_isDirtyChanged.Raise();
}

void QvEBase::SetIsOpened(bool value) {
  // A busy editor neither opens nor closes; the request is dropped, not kept for later.
  if (value == IsOpened() || IsBusy()) return;
  m_isOpened = value;
  ApplyInputGate();
  if (!value) {
    SetIsPlaying(false);
    // Asked again because stopping play raises events, and a listener may have reopened the
    // editor. Without a game window this passes null, which clears the active window.
    if (!IsOpened()) ActivateWindow(GetWindow(RuntimeWindowType::Game));
  }
  // An object being destroyed is not switched any more: the engine is taking its subtree down in one batch.
  if (!m_isDestroying) Root()->SceneObject()->SetActive(value);
  m_isOpenedChanged.Raise();
  if (value) {
    IsOpenedEvent.Invoke();
  } else {
    IsClosedEvent.Invoke();
  }
}

void QvEBase::SetIsBusy(bool value) {
  // Busy states nest: true, true, false leaves the count at 1 and the editor busy until one more
  // false. A false at 0 stays at 0 and returns below without an event.
  const int counter = std::max(0, m_counter + (value ? 1 : -1));
  if (counter == m_counter) return;
  const bool wasBusy = m_counter > 0;
  m_counter = counter;
  // The log is watched only between the first true and the last false.
  if (!wasBusy) {
    // Main-thread messages only: a message of another thread must never touch the counter off the main thread.
    m_logConnection = VornEngine::Debug::MessageReceived().Subscribe(
        [this](const std::string&, const std::string&, VornEngine::LogType type) { OnLogMessage(type); });
  } else if (counter == 0) {
    m_logConnection.Reset();
  }
  ApplyInputGate();
  // Raised for every change of the count, also from 1 to 2, so a listener must read the state and
  // not toggle its own.
  m_isBusyChanged.Raise();
}

void QvEBase::OnLogMessage(VornEngine::LogType type) {
  if (type != VornEngine::LogType::Exception) return;
  // Any exception ends the busy state at once, whatever its depth, so the editor never stays stuck.
  m_counter = 1;
  SetIsBusy(false);
}

void QvEBase::SetIsPlaying(bool value) {
  // Starting needs an open editor, but stopping does not: SetIsOpened clears the opened flag first
  // and stops playing afterwards.
  if (IsBusy() || (value && !IsOpened()) || value == IsPlaying()) return;
  m_beforePlaymodeStateChange.Raise();
  m_isPlayModeStateChanging = true;
  m_isPlaying = value;
  // An inactive object cannot run the routine, so the change is completed at once instead of at
  // the end of the frame.
  if (SceneObject()->ActiveInHierarchy()) {
    StartCoroutine(RaisePlaymodeStateChangedAtEndOfFrame());
  } else {
    RaisePlaymodeStateChanged();
  }
}

VornEngine::Routine QvEBase::RaisePlaymodeStateChangedAtEndOfFrame() {
  co_yield VornEngine::WaitForEndOfFrame{};
  RaisePlaymodeStateChanged();
}

void QvEBase::RaisePlaymodeStateChanged() {
  // An editor going away announces nothing: its listeners would rebuild the play or edit scene that is being
  // destroyed with it, and an engine's shutdown never ended.
  if (!IsBeingDestroyed()) {
    m_playmodeStateChanging.Raise();
    m_playmodeStateChanged.Raise();
  }
  // Cleared last and also when nothing was announced; otherwise OnDisable would finish the same
  // change a second time.
  m_isPlayModeStateChanging = false;
}

// ---- Input fields ----

void QvEBase::UpdateCurrentInputField() {
  UI::EventSystem* eventSystem = EventSystem();
  VornEngine::SceneObject* selected = eventSystem ? eventSystem->SelectedObject() : nullptr;
  if (selected && selected->ActiveInHierarchy()) {
    // The same object as in the last update needs no new component lookups.
    if (m_currentSelectedGameObject.Get() == selected) return;
    m_currentSelectedGameObject = selected;
    m_currentInputFieldVesk = selected->GetComponent<UI::Vesk_InputField>();
    // The plain field is looked up only when there is no Vesk field, so at most one of the two
    // references is set.
    m_currentInputFieldUI = m_currentInputFieldVesk ? nullptr : selected->GetComponent<UI::InputField>();
    return;
  }
  m_currentSelectedGameObject = nullptr;
  // Reached only when the selection is lost or inactive. Moving to another selected object just
  // replaces the references above without deactivating the old field.
  if (m_currentInputFieldVesk) m_currentInputFieldVesk->DeactivateInputField();
  if (m_currentInputFieldUI) m_currentInputFieldUI->DeactivateInputField();
  m_currentInputFieldVesk = nullptr;
  m_currentInputFieldUI = nullptr;
}

// True as soon as the selected object carries a field; IsInputFieldFocused also asks the field
// whether it has the focus.
bool QvEBase::IsInputFieldActive() const { return m_currentInputFieldVesk || m_currentInputFieldUI; }

bool QvEBase::IsInputFieldFocused() const {
  if (m_currentInputFieldVesk) return m_currentInputFieldVesk->IsFocused();
  return m_currentInputFieldUI && m_currentInputFieldUI->IsFocused();
}

// ---- Windows ----

bool QvEBase::IsRegistered(const VornEngine::SceneObject* windowObject) const {
  const int id = windowObject->InstanceId();
  return std::any_of(m_windows.begin(), m_windows.end(), [id](const WindowEntry& e) { return e.objectId == id; });
}

bool QvEBase::Contains(const RuntimeWindow* window) const { return window && IsRegistered(window->SceneObject()); }

void QvEBase::RebuildWindowsArray() {
  m_windowsArray.clear();
  // Entries whose window has been destroyed stay in m_windows but are left out of the snapshot.
  for (const WindowEntry& entry : m_windows)
    if (entry.window) m_windowsArray.push_back(entry.window);
}

int QvEBase::GetIndex(RuntimeWindowType windowType) const {
  std::vector<int> indexes;
  for (const WindowEntry& entry : m_windows)
    if (entry.window && entry.window->WindowType() == windowType) indexes.push_back(entry.window->Index());
  // Finds the smallest free index by comparing each sorted value with its position: 0, 1, 3 gives
  // 2, while 0, 1 or an empty list gives the count. This relies on windows of one type having
  // distinct indexes.
  std::sort(indexes.begin(), indexes.end());
  for (std::size_t i = 0; i < indexes.size(); ++i)
    if (indexes[i] != static_cast<int>(i)) return static_cast<int>(i);
  return static_cast<int>(indexes.size());
}

RuntimeWindow* QvEBase::GetWindow(RuntimeWindowType windowType) const {
  for (const WindowEntry& entry : m_windows)
    if (entry.window && entry.window->WindowType() == windowType) return entry.window.Get();
  return nullptr;
}

void QvEBase::ActivateWindow(RuntimeWindowType windowType) {
  if (RuntimeWindow* window = GetWindow(windowType)) ActivateWindow(window);
}

void QvEBase::ActivateWindow(RuntimeWindow* window) {
  // Null is accepted and clears the active window; only a real window is asked whether it can be
  // activated.
  if (window == ActiveWindow() || (window && !window->CanActivate())) return;
  m_activeWindowChanging.Raise(window);
  // Read after the changing event, so a switch made by one of its listeners is reported as the
  // previous window. The first event carries the new window, the second the old one.
  RuntimeWindow* previous = ActiveWindow();
  m_activeWindow = window;
  m_activeWindowChanged.Raise(previous);
}

void QvEBase::SetPointerOverWindow(RuntimeWindow* window) { m_pointerOverWindow = window; }

void QvEBase::RegisterWindow(RuntimeWindow* window) {
  // Registering a window again adds no second entry, but the event is raised all the same.
  // Listeners run before the snapshot is rebuilt and do not find a new window in it yet.
  if (!IsRegistered(window->SceneObject())) m_windows.push_back({window->SceneObject()->InstanceId(), window});
  m_windowRegistered.Raise(window);
  RebuildWindowsArray();
  // The only window becomes active by itself.
  if (m_windows.size() == 1) ActivateWindow(window);
}

void QvEBase::UnregisterWindow(RuntimeWindow* window) {
  const int id = window->SceneObject()->InstanceId();
  std::erase_if(m_windows, [id](const WindowEntry& e) { return e.objectId == id; });
  // While paused (focus lost, quitting) windows go without announcements, successors or a new snapshot: the
  // snapshot, the active and the pointer-over window name the going window by handle, which reads null once it is
  // destroyed, and the next change while running rebuilds the snapshot.
  if (IsApplicationPaused()) return;
  m_windowUnregistered.Raise(window);
  if (ActiveWindow() == window) {
    RuntimeWindow* successor = nullptr;
    // The going window has already left the list, so it cannot be its own successor. A window of
    // the same type is preferred, then the first one still alive; a custom window goes straight to
    // the second choice.
    if (window->WindowType() != RuntimeWindowType::Custom) successor = GetWindow(window->WindowType());
    if (!successor) {
      for (const WindowEntry& entry : m_windows) {
        if (entry.window) {
          successor = entry.window.Get();
          break;
        }
      }
    }
    // With no successor this clears the active window. A closed editor makes no switch.
    if (IsOpened()) ActivateWindow(successor);
  }
  RebuildWindowsArray();
}

// ---- Objects ----

void QvEBase::RegisterCreatedObjects(const GameObjectArray& gameObjects, bool select) {
  const ExposeToEditorArray markers = SortedMarkers(gameObjects, [](const ExposeToEditor&) { return true; });
  IRuntimeUndo* undo = Undo();
  const bool began = BeginGroupIfIdle(*undo);
  if (!markers.empty()) {
    undo->RegisterCreatedObjects(markers);
  } else {
    VornEngine::Debug::LogWarning("To register created objects they must have an ExposeToEditor component");
  }
  // Made before the group ends, so creation and selection belong to one undo group. An outer group
  // that was already recording is left open for its owner.
  if (select) Selection()->SetObjects(ToObjectArray(gameObjects));
  if (began) undo->EndRecord();
  ObjectsRegistered().Raise(gameObjects);
}

void QvEBase::Duplicate(const GameObjectArray& gameObjects) {
  if (gameObjects.empty()) return;
  GameObjectArray clones;
  for (VornEngine::SceneObject* source : gameObjects) {
    if (!source) continue;
    // Only a marker can refuse; an object without one is duplicated as well.
    if (auto* marker = source->GetComponent<ExposeToEditor>(); marker && !marker->CanDuplicate) continue;
    VornEngine::Transform* transform = source->Transform();
    VornEngine::SceneObject* clone =
        VornEngine::Object::Instantiate(source, transform->Position(), transform->Rotation(), transform->Parent());
    // Active once so that its creation steps run, then as its source is.
    clone->SetActive(true);
    clone->SetActive(source->ActiveSelf());
    clones.push_back(clone);
  }
  if (!clones.empty()) {
    const ExposeToEditorArray markers = SortedMarkers(clones, [](const ExposeToEditor&) { return true; });
    IRuntimeUndo* undo = Undo();
    const bool began = BeginGroupIfIdle(*undo);
    undo->RegisterCreatedObjects(markers);
    Selection()->SetObjects(ToObjectArray(clones));
    if (began) undo->EndRecord();
  }
  // Carries the sources, not the clones, and is raised even when every source was skipped.
  ObjectsDuplicated().Raise(gameObjects);
}

void QvEBase::Delete(const GameObjectArray& gameObjects) {
  if (gameObjects.empty()) return;
  // Objects without a marker and those that may not be deleted drop out before anything is
  // changed; if none is left, no undo group is opened and no event is raised.
  const ExposeToEditorArray markers =
      SortedMarkers(gameObjects, [](const ExposeToEditor& marker) { return marker.CanDelete; });
  if (markers.empty()) return;
  IRuntimeUndo* undo = Undo();
  const bool began = BeginGroupIfIdle(*undo);
  IRuntimeSelection* selection = Selection();
  if (!selection->Objects().empty()) {
    // The objects going away leave the selection before they are destroyed and within the same
    // undo group. The set keeps the check to one lookup per selected object.
    std::unordered_set<const VornEngine::Object*> deleted;
    for (const Ref<ExposeToEditor>& marker : markers)
      if (marker) deleted.insert(marker->SceneObject());
    ObjectArray rest;
    for (const Ref<VornEngine::Object>& selected : selection->Objects())
      if (!deleted.contains(selected.Get())) rest.push_back(selected);
    selection->SetObjects(rest);
  }
  undo->DestroyObjects(markers);
  if (began) undo->EndRecord();
  // Listeners get the whole list the caller passed, including objects that were skipped.
  ObjectsDeleted().Raise(gameObjects);
}

void QvEBase::Close() {
  // Closing first lets the closed events run while the object is still whole; the same call in
  // OnDestroy then finds nothing to change.
  SetIsOpened(false);
  VornEngine::Object::Destroy(SceneObject());
}

void QvEBase::AddGameObjectToHierarchy(VornEngine::SceneObject* gameObject, bool scaleStays) {
  if (!m_createHierarchyRoot || !gameObject) return;
  VornEngine::SceneObject* root = VornEngine::SceneObject::FindWithTag(ExposeToEditor::HierarchyRootTag);
  if (!root) return;
  // Read before the move because reparenting can rewrite the local scale. With scaleStays the old
  // value is put back, otherwise the one SetParent leaves is kept.
  const VornEngine::Vector3 scale = gameObject->Transform()->LocalScale();
  gameObject->Transform()->SetParent(root->Transform(), true);
  if (scaleStays) gameObject->Transform()->SetLocalScale(scale);
}

// ---- Routines ----

VornEngine::RoutineHandle QvEBase::StartCoroutine(VornEngine::Routine routine) {
  return StartRoutine(std::move(routine));
}

void QvEBase::StopCoroutine(const VornEngine::RoutineHandle& handle) { StopRoutine(handle); }

}  // namespace Arbelt::QvCommon
