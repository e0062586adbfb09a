/*
 * Builds the inspector for the selected scene objects in two stages. Build runs once, from
 * OnCreate or, when nothing is selected yet, from the first frame; it fills the name and active
 * controls and starts loading the layers. Once the layers arrive, OnLayersLoaded makes the layer
 * drop-down, the component editors and the add-component control. Build keeps its own list of
 * objects in m_objects, which the name, layer and first component editors use, while components
 * added later are matched against the live selection.
 */
#include "inspector/GameObjectEditor.h"

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowsSettings.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/GameObjectEditorUtils.h"
#include "inspector/LayersEditor.h"
#include "platform/engine/Debug.h"
#include "platform/reflection/Registry.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::DaRevadi {

// Copies the template fields only. Connections, the built flag and the listener flags stay this
// object's own, so a copy builds and subscribes for itself.
GameObjectEditor& GameObjectEditor::operator=(const GameObjectEditor& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  IsActiveEditor = other.IsActiveEditor;
  InputName = other.InputName;
  LayersEditorRoot = other.LayersEditorRoot;
  LayerEditor = other.LayerEditor;
  EditLayersButton = other.EditLayersButton;
  ComponentsPanel = other.ComponentsPanel;
  m_addComponentRoot = other.m_addComponentRoot;
  m_addComponentControl = other.m_addComponentControl;
  return *this;
}

// ---- Selection ----

QvCommon::IRuntimeSelection* GameObjectEditor::Selection() const {
  return GameObjectEditorUtils::ChooseSelection(m_selectionOverride.Get(), m_editor.Get());
}

VornEngine::Object* GameObjectEditor::SelectedObject() const {
  QvCommon::IRuntimeSelection* selection = Selection();
  return selection ? selection->ActiveObject() : nullptr;
}

QvCommon::ObjectArray GameObjectEditor::SelectedObjects() const {
  QvCommon::IRuntimeSelection* selection = Selection();
  return selection ? selection->Objects() : QvCommon::ObjectArray{};
}

// Null when the active object is not a scene object, even if others in the selection are.
VornEngine::SceneObject* GameObjectEditor::SelectedGameObject() const {
  return dynamic_cast<VornEngine::SceneObject*>(SelectedObject());
}

// Keeps the selection's order, which OnComponentAdded relies on to recognise the last object.
std::vector<VornEngine::Ref<VornEngine::SceneObject>> GameObjectEditor::SelectedGameObjects() const {
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> objects;
  for (const auto& object : SelectedObjects())
    if (auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object.Get())) objects.emplace_back(sceneObject);
  return objects;
}

bool GameObjectEditor::IsSelected(const VornEngine::Object* object) const {
  QvCommon::IRuntimeSelection* selection = Selection();
  return selection && selection->IsSelected(object);
}

std::shared_ptr<InspectorSettings> GameObjectEditor::Settings() const {
  std::shared_ptr<BuiltInWindowsSettings> windows =
      m_settingsComponent ? m_settingsComponent->BuiltInWindowsSettings() : nullptr;
  // Falls back to the defaults both when there is no settings component and when it returns no
  // window settings.
  return (windows ? windows : BuiltInWindowsSettings::Default())->Inspector;
}

// ---- Engine steps ----

void GameObjectEditor::OnCreate() {
  m_settingsComponent = QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>();
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  if (QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>(); editor && editor->Object()) {
    // The handler captures this, so the connection is kept in m_connections and dropped in
    // OnDestroy.
    m_connections.emplace_back(editor->Object()->ComponentAdded().Subscribe(
        [this](QvCommon::ExposeToEditor* marker, VornEngine::Component* component) {
          OnComponentAdded(marker, component);
        }));
  }
  // An empty selection puts the build off to the first frame, when the window's own selection has
  // been looked up.
  if (SelectedObjects().empty()) {
    m_initOnStart = true;
  } else {
    Build();
  }
}

void GameObjectEditor::OnFirstFrame() {
  VornEngine::Transform* parent = Transform()->Parent();
  auto* window = parent ? parent->SceneObject()->GetComponentInParent<QvCommon::RuntimeWindow>(true) : nullptr;
  if (window) {
    // Must come before the delayed Build below, which reads its objects through Selection.
    m_selectionOverride = QvCommon::InterfaceRef<QvCommon::IRuntimeSelection>(
        window->IOCContainer().Resolve<QvCommon::IRuntimeSelection>());
  }
  if (m_initOnStart) Build();
}

void GameObjectEditor::OnUpdate() {
  // A focused field is left alone, or the text being typed would be replaced on the next update.
  if (!InputName || !SelectedGameObject() || InputName->IsFocused()) return;
  const QvCommon::ObjectArray selected = SelectedObjects();
  if (selected.empty() || !selected.front()) return;
  // Names changed elsewhere show up here.
  const std::string name = GameObjectEditorUtils::GetObjectName(selected).value_or(std::string());
  if (InputName->Text() != name) InputName->SetTextWithoutNotify(name);
}

void GameObjectEditor::OnDestroy() {
  m_connections.clear();
  // The flags record which listeners were really added, so only those are removed.
  if (m_nameConnected && InputName) InputName->OnEndEdit().RemoveListener(NameHandler());
  if (m_layersButtonConnected && EditLayersButton) EditLayersButton->OnClick().RemoveListener(EditLayersHandler());
  m_nameConnected = m_layersButtonConnected = false;
}

// ---- Building ----

VornEngine::Delegate<void(std::string)> GameObjectEditor::NameHandler() {
  return VornEngine::Delegate<void(std::string)>::Bind(this, &GameObjectEditor::OnEndEditName);
}

VornEngine::Delegate<void()> GameObjectEditor::EditLayersHandler() {
  // OnEditLayers is static, so this delegate holds no pointer to the editor.
  return VornEngine::Delegate<void()>(&GameObjectEditor::OnEditLayers);
}

void GameObjectEditor::OnEditLayers() { (void)LayersEditor::BeginEdit(); }

void GameObjectEditor::Build() {
  // A second run would add the name listener again and start another load, which would add a
  // second set of component editors.
  if (m_built) return;
  m_built = true;
  // Taken once: a name edit that ends after the selection has moved on still goes to the objects
  // this editor was built for.
  m_objects = SelectedGameObjects();
  const std::shared_ptr<InspectorSettings> settings = Settings();
  const auto& objectSettings = *settings->GameObjectEditor();
  if (InputName) {
    const QvCommon::ObjectArray objects(m_objects.begin(), m_objects.end());
    InputName->SetTextWithoutNotify(GameObjectEditorUtils::GetObjectName(objects).value_or(std::string()));
    InputName->OnEndEdit().AddListener(NameHandler());
    m_nameConnected = true;
    InputName->SceneObject()->SetActive(objectSettings.ShowName);
  }
  m_selectedGameObjects.clear();
  // The toggle edits IsActive as a member of GameObjectWrapper, so each object is wrapped before
  // it is handed over as a target.
  for (const auto& object : m_objects)
    m_selectedGameObjects.emplace_back(std::make_shared<GameObjectWrapper>(object.Get()));
  if (IsActiveEditor) {
    IsActiveEditor->Init(m_selectedGameObjects, &Reflection::Registry::Member(&GameObjectWrapper::IsActive),
                         std::string(), true);
    IsActiveEditor->SceneObject()->SetActive(objectSettings.ShowIsActiveToggle);
  }
  (void)LoadLayersAndBuild(VornEngine::Ref<GameObjectEditor>(this));
}

// The busy mark goes however the load ends, and a list that arrives after this editor is gone touches nothing.
VornEngine::Task<> GameObjectEditor::LoadLayersAndBuild(VornEngine::Ref<GameObjectEditor> self) {
  // Static, with the editor passed as a reference: the load can outlast the editor, so each use
  // after the wait goes through self.Get() and a null check.
  QvCommon::InterfaceRef<QvCommon::IQvE> editor(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  // Shared by the callback and the code after the wait. Whichever comes first clears the mark; the
  // other finds false and does nothing, so a busy state set by someone else in between is not
  // cleared.
  auto busy = std::make_shared<bool>(false);
  const auto clearBusy = [editor, busy] {
    if (!*busy) return;
    *busy = false;
    if (QvCommon::IQvE* live = editor.Get()) live->SetIsBusy(false);
  };
  if (QvCommon::IQvE* live = editor.Get()) {
    live->SetIsBusy(true);
    *busy = true;
  }
  self->m_waitingForLayers = true;
  // Named, not a temporary inside the awaited call: the compiler destroys such temporaries of a co_await twice.
  LayersEditor::LoadedCallback loaded = [self, clearBusy](LayersInfo* layers) {
    // Comes before the check for a live editor, so the mark also goes when the editor was
    // destroyed during the load.
    clearBusy();
    GameObjectEditor* live = self.Get();
    if (!live) return;
    live->m_waitingForLayers = false;
    if (layers) live->OnLayersLoaded(*layers);
  };
  try {
    co_await LayersEditor::LoadLayersAsync(std::move(loaded));
  } catch (const std::exception& e) {
    // A failed load is logged and goes no further; the clean-up below still runs.
    VornEngine::Debug::LogException(e);
  }
  // Covers a load that failed or ended without calling back.
  clearBusy();
  if (GameObjectEditor* live = self.Get()) live->m_waitingForLayers = false;
}

void GameObjectEditor::OnLayersLoaded(const LayersInfo& layers) {
  // The selection may have changed while the layers were loading; without an active scene object
  // nothing more is built.
  if (!SelectedGameObject()) return;
  BuildLayerDropDown(layers);
  std::vector<VornEngine::SceneObject*> objects;
  // Objects destroyed during the load have become null and are left out.
  for (const auto& object : m_objects)
    if (object) objects.push_back(object.Get());
  for (const GameObjectEditorUtils::Components& group : GameObjectEditorUtils::GetComponentGroups(objects))
    GameObjectEditorUtils::CreateComponentEditor(ComponentsPanel.Get(), group);
  SetUpAddComponent();
}

void GameObjectEditor::BuildLayerDropDown(const LayersInfo& layers) {
  if (LayerEditor) GameObjectEditorUtils::InitLayerEditor(*LayerEditor, layers, m_objects);
  if (EditLayersButton) {
    EditLayersButton->OnClick().AddListener(EditLayersHandler());
    m_layersButtonConnected = true;
  }
  if (LayersEditorRoot) LayersEditorRoot->SetActive(Settings()->GameObjectEditor()->ShowLayers);
}

void GameObjectEditor::SetUpAddComponent() {
  VornEngine::SceneObject* selected = SelectedGameObject();
  // The control is offered only if the active object carries ExposeToEditor, the settings allow it
  // and the project does not map the object to a project item. The project is asked last, and only
  // if the control is still to be shown.
  bool hidden = !selected || !selected->GetComponent<QvCommon::ExposeToEditor>();
  if (m_settingsComponent && !Settings()->ShowAddComponentButton()) hidden = true;
  if (auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>(); project && selected && !hidden)
    hidden = project->Utils().ToProjectItem(selected) != nullptr;
  if (hidden) {
    if (m_addComponentRoot) m_addComponentRoot->SetActive(false);
    // Leaves before subscribing, so a hidden control never adds a component.
    return;
  }
  if (m_addComponentControl) {
    m_connections.emplace_back(m_addComponentControl->ComponentSelected.Subscribe(
        [this](const Reflection::TypeInfo* type) { OnComponentSelected(type); }));
  }
}

// ---- Components and names ----

void GameObjectEditor::OnComponentSelected(const Reflection::TypeInfo* type) {
  auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
  if (!type || !undo) return;
  // One record spans the loop, so the additions to all selected objects are recorded together. No
  // editor is made here: each arrives through OnComponentAdded.
  undo->BeginRecord();
  for (const auto& object : SelectedGameObjects())
    if (auto* marker = object ? object->GetComponent<QvCommon::ExposeToEditor>() : nullptr)
      undo->AddComponentWithRequirements(marker, type->CppType());
  undo->EndRecord();
}

void GameObjectEditor::OnComponentAdded(QvCommon::ExposeToEditor*, VornEngine::Component* component) {
  // A null component reports a failed addition; the user is told and the panel stays as it is.
  if (!component) {
    if (auto* windows = QvCommon::IOC::Resolve<QvCommon::IWindowManager>())
      windows->MessageBox("Unable to add component", "Component was not added", {});
    return;
  }
  VornEngine::SceneObject* object = component->SceneObject();
  // The event comes for any object of the editor, so additions outside the selection are ignored.
  if (!IsSelected(object) || !SelectedGameObject()) return;
  if (!GameObjectEditorUtils::IsComponentValid(component, GameObjectEditorUtils::IgnoreComponents(*object))) return;
  const auto selected = SelectedGameObjects();
  if (selected.size() == 1) {
    GameObjectEditorUtils::CreateComponentEditor(ComponentsPanel.Get(), {component});
    return;
  }
  // The adding loop reaches the last selected object last: only then has every object its component.
  if (selected.empty() || selected.back().Get() != object) return;
  // With A, B and C selected, the events for A and B returned above; C's event gets here and
  // regroups the components of all three.
  std::vector<VornEngine::SceneObject*> objects;
  for (const auto& held : selected)
    if (held) objects.push_back(held.Get());
  for (const GameObjectEditorUtils::Components& group : GameObjectEditorUtils::GetComponentGroups(objects)) {
    // Only the group that ends with the new component gets an editor; rows for the other groups
    // are not built again.
    if (group.back() != component) continue;
    GameObjectEditorUtils::CreateComponentEditor(ComponentsPanel.Get(), group);
    return;
  }
}

// Renames the objects held since Build, not the current selection.
void GameObjectEditor::OnEndEditName(std::string name) { GameObjectEditorUtils::EndEditName(name, m_objects); }

}  // namespace Arbelt::DaRevadi
