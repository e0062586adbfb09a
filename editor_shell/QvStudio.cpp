/*
 * Runs the editor shell's runtime on top of QvEBase: it keeps windows in step with play mode,
 * relays menu commands to services, supplies the view models and turns project store events into
 * scene events. OnCreate resolves the services, registers the model factories and subscribes to
 * undo, the scene manager and the project, then starts opening the default project. All
 * subscriptions are kept in m_connections, and OnDestroy drops them along with the factories,
 * because both point back to this object. The history position, moved by undo events, tells
 * whether the scene has changed.
 */
#include "editor_shell/QvStudio.h"

#include <cmath>
#include <utility>

#include "core/ExposeToEditor.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/BusyScope.h"
#include "editor_shell/GameViewCamera.h"
#include "editor_shell/IEditCmd.h"
#include "editor_shell/IGameObjectCmd.h"
#include "editor_shell/ILayersLoader.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/QvStudioInput.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "project_store/ProjectItem.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/base/QvSLInclude.h"
#include "project_store/base/QvSLSettings.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "view_models/base/InspectorModel.h"

namespace Arbelt::QvCommon {

namespace Models = DaRevadi::Models;

namespace {

// Used when neither the extra settings nor the settings store gives a usable name.
constexpr const char* kFallbackProjectName = "DefaultProject";

// A type counts as known only if it has reflection data and the store has a non-empty id for it.
// OnNewSceneCreated asks this before it adds a light or a camera.
bool StoreKnowsType(QvSL::IProjectUtils& utils, std::type_index type) {
  const Reflection::TypeInfo* info = Reflection::FindTypeOf(type);
  return info != nullptr && !utils.ToGuid(info).IsEmpty();
}

}  // namespace

// Copies the base state, the indicator and the extra settings. Connections, held models, service
// references and the history position are not copied here, since they are bound to the object that
// made them.
QvStudio& QvStudio::operator=(const QvStudio& other) {
  QvEBase::operator=(other);
  m_progressIndicator = other.m_progressIndicator;
  m_extraSettings = other.m_extraSettings;
  return *this;
}

// ---- States ----

void QvStudio::SetIsBusy(bool value) {
  // The base goes first and the indicator then follows IsBusy(), not the argument, so it shows the
  // state the base settled on.
  QvEBase::SetIsBusy(value);
  if (m_progressIndicator) m_progressIndicator->SetActive(IsBusy());
}

void QvStudio::SetIsPlaying(bool value) {
  // Without this return, setting the same value again would activate windows once more.
  if (value == IsPlaying()) return;
  // The game window is activated before the base enters play mode.
  if (value) {
    if (RuntimeWindow* game = GetWindow(RuntimeWindowType::Game)) ActivateWindow(game);
  }
  QvEBase::SetIsPlaying(value);
  // Reads the state back, because the base decides it. Past this point the editor is not playing,
  // and a scene window is activated unless the active window is one already.
  if (IsPlaying()) return;
  if (ActiveWindow() && ActiveWindow()->WindowType() == RuntimeWindowType::Scene) return;
  if (RuntimeWindow* scene = GetWindow(RuntimeWindowType::Scene)) ActivateWindow(scene);
}

// ---- Windows ----

void QvStudio::ActivateWindow(RuntimeWindow* window) {
  // A window is activated in the editor first, then in the window manager, and its raycasts are
  // enabled. Null means no active window: the manager is not told, and raycasts are enabled on all
  // registered windows.
  QvEBase::ActivateWindow(window);
  if (window) {
    if (IWindowManager* wm = WindowManager()) wm->ActivateWindow(window->Transform());
    window->EnableRaycasts();
    return;
  }
  for (const auto& registered : Windows())
    if (registered) registered->EnableRaycasts();
}

// Looks again on each call until a manager is found, then keeps it.
IWindowManager* QvStudio::WindowManager() {
  // A runtime made by the holder's getter resolved the manager before the holder had one.
  if (!m_wm) m_wm = InterfaceRef<IWindowManager>(IOC::Resolve<IWindowManager>());
  return m_wm.Get();
}

void QvStudio::CreateWindow(const std::string& windowTypeName) {
  if (IWindowManager* wm = WindowManager())
    wm->CreateWindow(windowTypeName, true, UIControls::RegionSplitType::None, 0.3f, nullptr);
}

// Tries to create the window first. If nothing was created, an existing window that is not active
// is brought to the front; one that is already active, or does not exist, is left alone.
void QvStudio::CreateOrActivateWindow(const std::string& windowTypeName) {
  IWindowManager* wm = WindowManager();
  if (!wm) return;
  if (wm->CreateWindow(windowTypeName, true, UIControls::RegionSplitType::None, 0.3f, nullptr)) return;
  if (!wm->Exists(windowTypeName) || wm->IsActive(windowTypeName)) return;
  wm->ActivateWindow(windowTypeName);
  VornEngine::Transform* content = wm->GetWindow(windowTypeName);
  if (!content) return;
  // The manager activated the content already; only the editor's own active window changes here.
  if (auto* window = content->SceneObject()->GetComponentInChildren<RuntimeWindow>()) QvEBase::ActivateWindow(window);
}

// The stored default layout is deleted before the manager is asked for the default, so the user's
// saved copy cannot be loaded in its place. The deletion happens even when there is no window
// manager.
void QvStudio::ResetToDefaultLayout() {
  if (auto* storage = IOC::Resolve<Models::ILayoutStorageModel>()) {
    if (storage->LayoutExists(storage->DefaultLayoutName())) storage->DeleteLayout(storage->DefaultLayoutName());
  }
  if (IWindowManager* wm = WindowManager()) wm->SetDefaultLayout();
}

void QvStudio::CmdCreateWindowValidate(UIControls::MenuItemValidationArgs& args) {
  // Only the command is lower-cased, so the constant has to be in lower case to match. Other
  // commands keep the visibility they came with.
  if (Formats::CultureText::ToLowerInvariant(args.Command) == DaRevadi::BuiltInWindowNames::ImportFile)
    args.IsVisible = false;
}

// ---- Command relays ----

bool QvStudio::CmdGameObjectValidate(const std::string& cmd) {
  // Without a service the command is reported as invalid, which disables its menu item; QvEDeps
  // supplies no such service by default.
  auto* service = IOC::Resolve<DaRevadi::IGameObjectCmd>();
  return service != nullptr && service->CanExec(cmd);
}

void QvStudio::CmdGameObjectValidate(UIControls::MenuItemValidationArgs& args) {
  args.IsValid = CmdGameObjectValidate(args.Command);
}

// Does not ask CanExec itself; callers are expected to have validated the command. Without a
// service nothing happens.
void QvStudio::CmdGameObject(const std::string& cmd) {
  if (auto* service = IOC::Resolve<DaRevadi::IGameObjectCmd>()) service->Exec(cmd);
}

bool QvStudio::CmdEditValidate(const std::string& cmd) {
  auto* service = IOC::Resolve<DaRevadi::IEditCmd>();
  return service != nullptr && service->CanExec(cmd);
}

void QvStudio::CmdEditValidate(UIControls::MenuItemValidationArgs& args) { args.IsValid = CmdEditValidate(args.Command); }

void QvStudio::CmdEdit(const std::string& cmd) {
  if (auto* service = IOC::Resolve<DaRevadi::IEditCmd>()) service->Exec(cmd);
}

// ---- Models ----

template <>
QvStudio::HeldModel<Models::IPlacementModel>& QvStudio::Held() {
  return m_placement;
}
// Each specialisation maps a model interface to the field that holds it. A new model needs one of
// these before the code that uses it, and a line in both RegisterModels and UnregisterModels.
template <>
QvStudio::HeldModel<Models::IGroupingModel>& QvStudio::Held() {
  return m_grouping;
}
template <>
QvStudio::HeldModel<Models::IInspectorModel>& QvStudio::Held() {
  return m_inspector;
}
template <>
QvStudio::HeldModel<Models::IImporterModel>& QvStudio::Held() {
  return m_importer;
}
template <>
QvStudio::HeldModel<Models::ILayoutStorageModel>& QvStudio::Held() {
  return m_layoutStorage;
}

// Makes the model on the first resolve and returns the same one afterwards. The component is held
// by an engine reference, so if it has been destroyed the check fails and a new one is made; the
// plain model pointer is used only while that reference is alive.
template <class I>
I* QvStudio::ModelFactory() {
  HeldModel<I>& held = Held<I>();
  if (held.component) return held.model;
  const VornEngine::EngineTypeInfo* type = held.type();
  // The type may not be in the table yet. Nothing is stored in that case, so a later resolve tries
  // again.
  if (!type) return nullptr;
  // New components go on the child named Models when there is one, else on the editor's own
  // object.
  VornEngine::Transform* models = SceneObject()->Transform()->Find("Models");
  VornEngine::SceneObject* root = models ? models->SceneObject() : SceneObject();
  VornEngine::Component* component = root->AddComponent(type->type);
  held.model = dynamic_cast<I*>(component);
  held.component = VornEngine::Ref<VornEngine::Component>(held.model ? component : nullptr);
  return held.model;
}

template <class I>
void QvStudio::RegisterModel(std::function<const VornEngine::EngineTypeInfo*()> type) {
  // A factory that someone else registered wins. The registered flag then stays false, so
  // UnregisterModel will not remove a factory this object did not add.
  if (IOC::IsFallbackRegistered<I>()) return;
  HeldModel<I>& held = Held<I>();
  // Set before the registration, so the factory has its type from the first resolve on.
  held.type = std::move(type);
  IOC::RegisterFallback<I>(IOC::Factory<I>::template Bind(this, &QvStudio::ModelFactory<I>));
  held.registered = true;
}

template <class I>
void QvStudio::UnregisterModel() {
  HeldModel<I>& held = Held<I>();
  if (!held.registered) return;
  // Binds the same object and method as RegisterModel, so that IOC can match the factory to
  // remove.
  IOC::UnregisterFallback<I>(IOC::Factory<I>::template Bind(this, &QvStudio::ModelFactory<I>));
  // Forgets the type, the cached model and the flag. The component itself is not destroyed here.
  held = {};
}

void QvStudio::RegisterModels() {
  // The models of view_models/ sit above this folder: they are found by the names their folder registers them under.
  auto byName = [](const char* fullName) {
    // The lookup runs at resolve time, not now. The lambda keeps only the pointer, which is enough
    // because the names passed below are literals that live for the whole program.
    return [fullName] { return VornEngine::EngineTypeTable::FindByFullName(fullName); };
  };
  RegisterModel<Models::IPlacementModel>(byName("Arbelt.DaRevadi.Models.PlacementModel"));
  RegisterModel<Models::IGroupingModel>(byName("Arbelt.DaRevadi.Models.GroupingModel"));
  // This model's header is included here, so it is found by its type and a rename cannot break a
  // string.
  RegisterModel<Models::IInspectorModel>(
      [] { return VornEngine::EngineTypeTable::Find(typeid(Models::InspectorModel)); });
  RegisterModel<Models::IImporterModel>(byName("Arbelt.DaRevadi.Models.ImporterModel"));
  RegisterModel<Models::ILayoutStorageModel>(byName("Arbelt.DaRevadi.Models.PlayerPrefsLayoutStorageModel"));
}

void QvStudio::UnregisterModels() {
  UnregisterModel<Models::IPlacementModel>();
  UnregisterModel<Models::IGroupingModel>();
  UnregisterModel<Models::IInspectorModel>();
  UnregisterModel<Models::IImporterModel>();
  UnregisterModel<Models::ILayoutStorageModel>();
}

// ---- Engine steps ----

void QvStudio::OnCreate() {
  SetUpUICameras();
  QvEBase::OnCreate();
  IOC::Resolve<IQvEAppearance>();
  m_project = InterfaceRef<QvSL::IProjectAsync>(IOC::Resolve<QvSL::IProjectAsync>());
  m_sceneManager = InterfaceRef<QvSL::IRuntimeSceneManager>(IOC::Resolve<QvSL::IRuntimeSceneManager>());
  m_wm = InterfaceRef<IWindowManager>(IOC::Resolve<IWindowManager>());
  m_localization = InterfaceRef<ILocalization>(IOC::Resolve<ILocalization>());
  // Done before the return below, so the models are available even without a project store.
  RegisterModels();
  if (IRuntimeUndo* undo = Undo()) {
    // Recording and redoing a group move one step forward, undoing one step back. Two recorded
    // groups take the position from 0 to 2, and two undos bring it back to 0, where the scene
    // counts as unchanged.
    m_connections.push_back(undo->GroupRecorded().Subscribe([this] { MoveHistory(1); }));
    m_connections.push_back(undo->UndoCompleted().Subscribe([this] { MoveHistory(-1); }));
    m_connections.push_back(undo->RedoCompleted().Subscribe([this] { MoveHistory(1); }));
  }
  if (m_sceneManager) {
    // A new scene stops play mode before listeners hear that loading begins; OnNewSceneCreated
    // raises the matching loaded event.
    m_connections.push_back(m_sceneManager->NewSceneCreating().Subscribe([this] {
      SetIsPlaying(false);
      m_sceneLoading.Raise();
    }));
    m_connections.push_back(m_sceneManager->NewSceneCreated().Subscribe([this] { OnNewSceneCreated().Forget(); }));
  }
  // Everything below needs the project store. SubscribeToProject and ApplyExtraSettingsAsync use
  // it without checking.
  if (!m_project) return;
  SubscribeToProject();
  // Settings given beforehand are kept; otherwise defaults are used, so the code that reads them
  // below finds a value.
  if (!m_extraSettings) m_extraSettings = Settings{};
  ApplyExtraSettingsAsync().Forget();
}

// With forced render textures the separate background camera is destroyed and the rest stays as it
// is. Otherwise the background canvas is given its own camera and the UI camera draws over it.
void QvStudio::SetUpUICameras() {
  VornEngine::Transform* editor = SceneObject()->Transform();
  if (RenderPipelineInfo::ForceUseRenderTextures) {
    if (VornEngine::Transform* background = editor->Find("UIBackgroundCamera"))
      VornEngine::SceneObject::Destroy(background->SceneObject());
    return;
  }
  VornEngine::Transform* backgroundCameraObject = editor->Find("UIBackgroundCamera");
  VornEngine::Transform* uiCameraObject = editor->Find("UICamera");
  VornEngine::Transform* backgroundObject = editor->Find("UIBackground");
  if (!backgroundCameraObject || !uiCameraObject || !backgroundObject) return;
  auto* backgroundCamera = backgroundCameraObject->SceneObject()->GetComponent<VornEngine::Camera>();
  auto* uiCamera = uiCameraObject->SceneObject()->GetComponent<VornEngine::Camera>();
  auto* background = backgroundObject->SceneObject()->GetComponent<VornEngine::UI::Canvas>();
  // All objects and components are checked before the first change, so an incomplete scene is not
  // left half set up.
  if (!backgroundCamera || !uiCamera || !background) return;
  backgroundCamera->SetEnabled(true);
  background->SetWorldCamera(backgroundCamera);
  backgroundCameraObject->SceneObject()->SetActive(true);
  // Clearing depth only keeps the picture the background camera has already drawn.
  uiCamera->SetClearFlags(VornEngine::CameraClearFlags::Depth);
  // The mask has one bit per layer: if UI were layer 5, the mask would be 1 << 5 = 32 and the
  // camera would draw that layer alone.
  uiCamera->SetCullingMask(1 << VornEngine::LayerMask::NameToLayer("UI"));
}

void QvStudio::OnFirstFrame() {
  if (!GetComponent<DaRevadi::QvStudioInput>()) SceneObject()->AddComponent<DaRevadi::QvStudioInput>();
  QvEBase::OnFirstFrame();
  VornEngine::UI::EventSystem* eventSystem = EventSystem();
  // An event system that already has the marker is left as it is; below, one that sits under a
  // parent is not marked either.
  if (!eventSystem || eventSystem->GetComponent<QvSL::QvSLIgnore>()) return;
  if (eventSystem->Transform()->Parent() == nullptr) eventSystem->SceneObject()->AddComponent<QvSL::QvSLIgnore>();
}

void QvStudio::OnDestroy() {
  QvEBase::OnDestroy();
  StopAllRoutines();
  // The handlers capture this object, so they must be cut off before it goes away.
  for (VornEngine::Connection& connection : m_connections) connection.Disconnect();
  m_connections.clear();
  m_sceneManager = {};
  m_project = {};
  // The factories are bound to this object too; left registered, a later resolve would call into
  // it.
  UnregisterModels();
  m_wm = {};
  m_localization = {};
}

// ---- Project store ----

void QvStudio::SubscribeToProject() {
  // m_project must be set. The connections made here end up in the same list as those of OnCreate.
  QvSL::IProjectEvents& events = m_project->Events();
  m_connections.push_back(events.BeginSave().Subscribe(
      [this](QvSL::IProjectAsync*, const QvSL::ProjectEventArgs<std::vector<QvSL::SavedObject>>& e) {
        // Any save with content stops play mode, but the scene event is raised only if the first
        // saved object is a scene.
        if (e.Payload.empty()) return;
        SetIsPlaying(false);
        if (std::holds_alternative<VornEngine::Scene>(e.Payload.front())) m_sceneSaving.Raise();
      }));
  m_connections.push_back(events.BeginLoad().Subscribe(
      [this](QvSL::IProjectAsync*, const QvSL::ProjectEventArgs<QvSL::ProjectItems>& e) {
        if (!IsScene(e.Payload)) return;
        SetIsPlaying(false);
        // Selection and undo records refer to objects of the scene being replaced, so they are
        // dropped before listeners are told.
        ClearSelectionAndUndo();
        m_sceneLoading.Raise();
      }));
  m_connections.push_back(events.SaveCompleted().Subscribe(
      [this](QvSL::IProjectAsync*, const QvSL::ProjectEventArgs<std::pair<QvSL::ProjectItems, bool>>& e) {
        if (!IsScene(e.Payload.first)) return;
        // IsScene has already made sure that there is a first item and that it is not null.
        m_project->State().SetLoadedScene(e.Payload.first.front());
        m_sceneSaved.Raise();
      }));
  m_connections.push_back(events.LoadCompleted().Subscribe(
      [this](QvSL::IProjectAsync*,
             const QvSL::ProjectEventArgs<std::pair<QvSL::ProjectItems, QvSL::VornObjects>>& e) {
        if (IsScene(e.Payload.first)) m_sceneLoaded.Raise();
      }));
  m_connections.push_back(events.OpenProjectCompleted().Subscribe(
      [this](QvSL::IProjectAsync*, const QvSL::ProjectEventArgs<std::shared_ptr<QvSL::ProjectInfo>>& e) {
        // A project without a name is passed on as an empty string; DefaultProjectName later
        // rejects that and uses the fallback.
        if (e.Payload) OnOpenProjectCompleted(e.Payload->Name.value_or("")).Forget();
      }));
  m_connections.push_back(events.DeleteProjectCompleted().Subscribe(
      [](QvSL::IProjectAsync*, const QvSL::ProjectEventArgs<std::string>& e) {
        // Forgets the remembered project when it is the one deleted, so the next start does not
        // ask for it again.
        if (VornEngine::SettingsStore::HasKey(DefaultProjectKey) &&
            VornEngine::SettingsStore::GetString(DefaultProjectKey) == e.Payload)
          VornEngine::SettingsStore::DeleteKey(DefaultProjectKey);
      }));
}

// Judges the whole list by its first item; an empty list or a null first item is not a scene.
bool QvStudio::IsScene(const QvSL::ProjectItems& items) {
  return !items.empty() && items.front() != nullptr && m_project->Utils().IsScene(items.front());
}

// A name in the extra settings comes first, then the remembered one, then the fallback. An empty
// remembered name, for example, logs the warning and gives DefaultProject. Needs m_extraSettings
// to be set.
std::string QvStudio::DefaultProjectName() {
  if (!m_extraSettings->DefaultProjectName.empty()) return m_extraSettings->DefaultProjectName;
  if (!VornEngine::SettingsStore::HasKey(DefaultProjectKey)) return kFallbackProjectName;
  // The remembered name comes from the settings file and becomes a folder name: only a valid project name is used.
  std::string remembered = VornEngine::SettingsStore::GetString(DefaultProjectKey);
  if (remembered.empty() || !QvSL::ProjectItem::IsValidName(remembered)) {
    VornEngine::Debug::LogWarning(std::string("The project name stored under ") + DefaultProjectKey +
                                  " is not a valid name; opening " + kFallbackProjectName + ".");
    return kFallbackProjectName;
  }
  return remembered;
}

VornEngine::Task<> QvStudio::ApplyExtraSettingsAsync() {
  if (!m_extraSettings->OpenDefaultProject) co_return;
  // Written back, so the settings show the project that was really chosen.
  m_extraSettings->DefaultProjectName = DefaultProjectName();
  const std::string name = m_extraSettings->DefaultProjectName;
  // This object may be destroyed while the coroutine waits for the lock, so the project and the
  // name are local copies and self tells whether the object is still there.
  InterfaceRef<QvSL::IProjectAsync> project = m_project;
  VornEngine::Ref<QvStudio> self(this);
  // Held through the open, so no other store call interleaves; released however the open ends.
  LockReleaser lock = co_await project->LockAsync({});
  // Checked after the wait, because someone else may have opened a project while holding the lock.
  if (!self || !project || project->State().IsOpened()) co_return;
  DaRevadi::BusyScope busy(this);
  co_await project->OpenProjectAsync(name, QvSL::OpenProjectFlags::Default, {});
}

// The name is taken by value: the coroutine keeps its own copy, as the event's payload need not
// outlive the first wait. Each project opened is remembered, not only the default one.
VornEngine::Task<> QvStudio::OnOpenProjectCompleted(std::string projectName) {
  VornEngine::SettingsStore::SetString(DefaultProjectKey, projectName);
  if (!m_extraSettings || !m_extraSettings->LoadLayers) co_return;
  auto* loader = IOC::Resolve<DaRevadi::ILayersLoader>();
  if (!loader) co_return;
  DaRevadi::BusyScope busy(IOC::Resolve<IQvE>());
  co_await loader->LoadLayersAsync();
}

VornEngine::SceneObject* QvStudio::CreateSceneObject(const std::string& id, const std::string& fallback) {
  return VornEngine::SceneObject::Create(ILocalizationExt::GetString(m_localization.Get(), id, fallback));
}

// Fills a new scene with the light and camera the settings ask for, then resets the history and
// announces the scene. Without a project or settings no objects are made, but the rest still
// happens.
VornEngine::Task<> QvStudio::OnNewSceneCreated() {
  const bool includedOnly = QvSL::QvSLSettings::SaveIncludedObjectsOnly;
  if (m_project && m_extraSettings) {
    QvSL::IProjectUtils& utils = m_project->Utils();
    if (m_extraSettings->CreateLight && StoreKnowsType(utils, typeid(VornEngine::Light))) {
      VornEngine::SceneObject* object = CreateSceneObject("ID_DaRevadi_DirectionalLight", "Directional Light");
      object->Transform()->SetPosition({0, 3, 0});
      object->Transform()->SetRotation(VornEngine::Quaternion::Euler(50, -30, 0));
      auto* light = object->AddComponent<VornEngine::Light>();
      light->SetType(VornEngine::LightType::Directional);
      light->SetShadows(VornEngine::LightShadows::Soft);
      object->AddComponent<ExposeToEditor>();
      // When only included objects are saved, the new object needs this marker to be saved with
      // the scene.
      if (includedOnly) object->AddComponent<QvSL::QvSLInclude>();
      if (RenderPipelineInfo::Type() == RPType::Cinematic) light->SetIntensity(10000);
    }
    if (m_extraSettings->CreateCamera && StoreKnowsType(utils, typeid(VornEngine::Camera))) {
      VornEngine::SceneObject* object = CreateSceneObject("ID_DaRevadi_Camera", "Camera");
      object->Transform()->SetPosition({0, 1, -10});
      // The object stays inactive until the camera and ExposeToEditor are both on it, so neither
      // is live without the other.
      object->SetActive(false);
      object->AddComponent<VornEngine::Camera>();
      object->AddComponent<ExposeToEditor>();
      object->SetActive(true);
      if (includedOnly) object->AddComponent<QvSL::QvSLInclude>();
      object->AddComponent<DaRevadi::GameViewCamera>();
    }
  }
  // Comes after the objects are made, so creating them does not leave the new scene marked as
  // changed or with anything to undo.
  ClearSelectionAndUndo();
  // Two dispatcher turns pass before the loaded event, and the object may be gone by then; the
  // reference is tested before a member is used.
  VornEngine::Ref<QvStudio> self(this);
  co_await VornEngine::Dispatcher::Yield();
  co_await VornEngine::Dispatcher::Yield();
  if (self) m_sceneLoaded.Raise();
}

void QvStudio::ClearSelectionAndUndo() {
  if (IRuntimeSelection* selection = Selection()) selection->SetObjects({});
  if (IRuntimeUndo* undo = Undo()) undo->Purge();
  // The position counts steps in the history just purged, so it has to return to 0 with it.
  MarkSceneUnchanged();
}

// Raises the event only when the changed state flips: a step from 0 to 1 or back raises it, a step
// from 1 to 2 does not.
void QvStudio::MoveHistory(int steps) {
  const bool wasChanged = IsSceneChanged();
  m_historyPosition += steps;
  if (IsSceneChanged() != wasChanged) m_isSceneChangedChanged.Raise();
}

// Makes the current point of the history the unchanged one. Calling it on an unchanged scene
// raises nothing.
void QvStudio::MarkSceneUnchanged() {
  const bool wasChanged = IsSceneChanged();
  m_historyPosition = 0;
  if (wasChanged) m_isSceneChangedChanged.Raise();
}

}  // namespace Arbelt::QvCommon
