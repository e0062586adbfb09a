/*
 * Drives one inspector block from creation to teardown. OnCreate resolves the services, and
 * OnFirstFrame hooks up the header controls and the editor events, then makes the first build;
 * from then on a new component list rebuilds the block through OnComponentsChanged. A build fills
 * the header first and then clones one template per row descriptor, and each clone reports its
 * edits back through callbacks. The expander toggle and the component's enabled flag together
 * decide whether gizmos exist, and m_gizmos records them per scene window so that they can be
 * taken off the inspected objects again. Type, header and enabled state are read from the first
 * component, while edits reach the whole list.
 */
#include "inspector/ComponentEditor.h"

#include <fmt/format.h>

#include <optional>

#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/BuiltInWindowsSettings.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/ThemeAsset.h"
#include "inspector/BoolEditor.h"
#include "inspector/BoolFloat.h"
#include "inspector/ComponentDescriptorUtils.h"
#include "inspector/FlagsEditor.h"
#include "inspector/IComponentDescriptor.h"
#include "inspector/IEditorsMap.h"
#include "inspector/OptionsEditor.h"
#include "inspector/PropertyEditor.h"
#include "inspector/RangeEditor.h"
#include "inspector/RangeIntEditor.h"
#include "inspector/BoolFloatEditor.h"
#include "core/IQvEComponent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Registry.h"
#include "project_store/IProjectAsync.h"
#include "scene_view/BaseGizmo.h"
#include "view_models/base/IInspectorModel.h"

namespace Arbelt::DaRevadi {

namespace {

constexpr const char* kDefaultIcon = "QvE_Component_Default Icon";

void SetActive(VornEngine::Component* component, bool active) {
  if (component) component->SceneObject()->SetActive(active);
}

}  // namespace

// EndEditCallback, the component list and the subscriptions stay behind, so whoever clones a
// template has to set the callback and the components on the clone. A new template field must be
// added here too, or clones will lack it.
ComponentEditor& ComponentEditor::operator=(const ComponentEditor& other) {
  VornEngine::ScriptBehaviour::operator=(other);
  m_headerPanel = other.m_headerPanel;
  m_editorsPanel = other.m_editorsPanel;
  m_enabledEditor = other.m_enabledEditor;
  m_header = other.m_header;
  m_expander = other.m_expander;
  m_expanderGraphics = other.m_expanderGraphics;
  m_resetButton = other.m_resetButton;
  m_removeButton = other.m_removeButton;
  m_iconImage = other.m_iconImage;
  return *this;
}

// ---- Components ----

void ComponentEditor::SetComponents(Models::ObjectValues components) {
  m_components = std::move(components);
  // Before the first frame the list is only stored, because OnFirstFrame does the first build
  // itself once the listeners are in place.
  if (m_isStarted) OnComponentsChanged();
}

Reflection::Value ComponentEditor::Component() const {
  return m_components.empty() ? Reflection::Value() : m_components.front();
}

void ComponentEditor::SetComponent(const Reflection::Value& component) {
  if (component.IsEmpty()) throw VornEngine::ArgumentException("A component is required", "value");
  // Goes through the virtual SetComponents, so a subclass that overrides it sees single components
  // as well.
  SetComponents({component});
}

// Yields null for a value that holds no engine object or one of another kind, so callers test the
// result instead of the value.
VornEngine::Component* ComponentEditor::LiveComponent(const Reflection::Value& value) {
  return dynamic_cast<VornEngine::Component*>(value.EngineObject());
}

std::vector<VornEngine::Component*> ComponentEditor::NotNullComponents() const {
  std::vector<VornEngine::Component*> live;
  live.reserve(m_components.size());
  for (const Reflection::Value& value : m_components)
    if (VornEngine::Component* component = LiveComponent(value)) live.push_back(component);
  return live;
}

// Depends on the first component alone: if that one is gone the result is null, even while later
// components still exist.
const Reflection::TypeInfo* ComponentEditor::ComponentType() const {
  const VornEngine::Component* first = m_components.empty() ? nullptr : LiveComponent(m_components.front());
  return first ? &Reflection::Registry::TypeOfObject(*first) : nullptr;
}

// ---- State ----

std::shared_ptr<InspectorSettings::ComponentEditorSettings> ComponentEditor::CurrentSettings() const {
  std::shared_ptr<BuiltInWindowsSettings> windows;
  if (QvCommon::ISettingsComponent* settings = m_settings.Get()) windows = settings->BuiltInWindowsSettings();
  // The defaults cover two cases: no settings service is registered, or the service has no window
  // settings to give.
  if (!windows) windows = BuiltInWindowsSettings::Default();
  return windows->Inspector->ComponentEditor();
}

namespace {

// The qualified name keeps types with equal short names apart. All blocks for one type share the
// key, so collapsing one also decides how the next block of that type opens.
std::string ExpandedKey(const Reflection::TypeInfo& type) { return "AB_CE_EXP_" + type.QualifiedName(); }

}  // namespace

bool ComponentEditor::IsComponentExpanded() const {
  const Reflection::TypeInfo* type = ComponentType();
  if (!m_expander || !type) return true;
  const std::optional<bool> byDefault = CurrentSettings()->IsExpandedByDefault;
  // The fallback counts only while nothing is stored for the type. An unset default gives 1, so
  // the block opens; a default of false gives 0, so it starts collapsed. Once the user has
  // collapsed it, the stored 0 wins even over a default of true.
  const int fallback = byDefault.has_value() ? (*byDefault ? 1 : 0) : 1;
  return VornEngine::SettingsStore::GetInt(ExpandedKey(*type), fallback) == 1;
}

void ComponentEditor::SetIsComponentExpanded(bool value) {
  if (const Reflection::TypeInfo* type = ComponentType())
    VornEngine::SettingsStore::SetInt(ExpandedKey(*type), value ? 1 : 0);
}

const Reflection::DataMemberInfo* ComponentEditor::EnabledProperty() const {
  const Reflection::TypeInfo* bool_type = Reflection::FindTypeOf<bool>();
  const Reflection::TypeInfo* root = Reflection::FindTypeOf<VornEngine::Object>();
  // Walks from the runtime type towards its bases and stops before the engine's root object type.
  // DeclaredOnly makes each step look at one class, so the most derived match wins, and a nearer
  // "enabled" that is not a readable and writable bool is passed over instead of ending the
  // search.
  for (const Reflection::TypeInfo* type = ComponentType(); type && type != root; type = type->BaseType()) {
    const Reflection::DataMemberInfo* property = type->GetProperty(
        "enabled", Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance |
                       Reflection::MemberFilter::DeclaredOnly);
    if (property && property->MemberType() == bool_type && property->CanRead() && property->CanWrite())
      return property;
  }
  return nullptr;
}

bool ComponentEditor::IsComponentEnabled() const {
  const Reflection::DataMemberInfo* property = EnabledProperty();
  if (!property) return true;
  const Reflection::Value value = property->GetValue(Component());
  const bool* on = value.As<bool>();
  return !on || *on;
}

// ---- Rows ----

PropertyEditor* ComponentEditor::GetPropertyEditor(const Reflection::MemberInfo* member) const {
  if (!m_editorsPanel) return nullptr;
  for (int i = 0; i < m_editorsPanel->ChildCount(); ++i) {
    auto* editor = m_editorsPanel->GetChild(i)->SceneObject()->GetComponent<PropertyEditor>();
    // Members are compared by address, so the caller must pass the same MemberInfo pointer the row
    // was built with. Children without a PropertyEditor are skipped.
    if (editor && editor->MemberInfo() == member) return editor;
  }
  return nullptr;
}

void ComponentEditor::ReloadEditors(bool force) {
  if (!m_editorsPanel) return;
  for (int i = 0; i < m_editorsPanel->ChildCount(); ++i)
    if (auto* editor = m_editorsPanel->GetChild(i)->SceneObject()->GetComponent<PropertyEditor>()) editor->Reload(force);
}

std::vector<PropertyDescriptor> ComponentEditor::GetPropertyDescriptors(const Reflection::TypeInfo& componentType,
                                                                        ComponentEditor* editor,
                                                                        const Reflection::Value& converter) {
  IEditorsMap* map = EditorsMap();
  // Without an editors map the result is an empty list, which BuildEditor treats like a type that
  // has nothing to show.
  return map ? map->GetPropertyDescriptors(componentType, editor, converter) : std::vector<PropertyDescriptor>{};
}

IComponentDescriptor* ComponentEditor::Descriptor() const {
  IEditorsMap* map = EditorsMap();
  const Reflection::TypeInfo* type = ComponentType();
  if (!map || !type) return nullptr;
  auto found = map->ComponentDescriptors().find(type);
  // The map keeps ownership of the descriptor; the pointer is only borrowed and is looked up again
  // wherever it is needed.
  return found == map->ComponentDescriptors().end() ? nullptr : found->second.get();
}

// ---- Engine steps ----

void ComponentEditor::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  // Needs m_editor, so it has to follow the line that resolves it.
  SubscribeReload();
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_editorsMap = QvCommon::InterfaceRef<IEditorsMap>(QvCommon::IOC::Resolve<IEditorsMap>());
  m_settings = QvCommon::InterfaceRef<QvCommon::ISettingsComponent>(QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>());
  AwakeOverride();
}

void ComponentEditor::SubscribeReload() {
  // The old connection is dropped before the new one is made, so repeated calls never leave two
  // subscriptions. The method runs at creation and again on the first frame, which picks up an
  // editor object that did not exist yet the first time.
  m_reloadConnection = VornEngine::ScopedConnection();
  QvCommon::IQvE* editor = Editor();
  if (!editor || !editor->Object()) return;
  m_reloadConnection = editor->Object()->ReloadComponentEditor().Subscribe(
      [this](QvCommon::ExposeToEditor* object, VornEngine::Component* component, bool force) {
        OnReloadComponentEditor(object, component, force);
      });
}

// The handlers are built from an object and a method rather than a lambda, so that the delegate
// made for RemoveListener names the same target as the one given to AddListener.
VornEngine::Delegate<void(bool)> ComponentEditor::ExpandedHandler() {
  return VornEngine::Delegate<void(bool)>::Bind(this, &ComponentEditor::OnExpanded);
}
VornEngine::Delegate<void()> ComponentEditor::ResetHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &ComponentEditor::OnResetClick);
}
VornEngine::Delegate<void()> ComponentEditor::RemoveHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &ComponentEditor::OnRemove);
}

void ComponentEditor::OnFirstFrame() {
  // With no components nothing is hooked up and m_isStarted stays false; OnUpdate then destroys
  // the block.
  if (m_components.empty()) return;
  if (m_expander) m_expander->OnValueChanged().AddListener(ExpandedHandler());
  if (m_resetButton) m_resetButton->OnClick().AddListener(ResetHandler());
  if (m_removeButton) m_removeButton->OnClick().AddListener(RemoveHandler());
  m_listening = true;
  SubscribeReload();
  if (QvCommon::IQvE* editor = Editor()) {
    if (QvCommon::IRuntimeUndo* undo = editor->Undo()) {
      // An undo or redo changes values behind the rows' backs, so the rows are asked to read them
      // again, without force.
      m_connections.emplace_back(undo->UndoCompleted().Subscribe([this] { ReloadEditors(false); }));
      m_connections.emplace_back(undo->RedoCompleted().Subscribe([this] { ReloadEditors(false); }));
    }
    m_connections.emplace_back(
        editor->WindowRegistered().Subscribe([this](QvCommon::RuntimeWindow* window) { OnWindowRegistered(window); }));
    m_connections.emplace_back(editor->WindowUnregistered().Subscribe(
        [this](QvCommon::RuntimeWindow* window) { OnWindowUnregistered(window); }));
    // Gizmos sit on the inspected objects themselves, so they are taken off before the play mode
    // changes.
    m_connections.emplace_back(editor->BeforePlaymodeStateChange().Subscribe([this] { DestroyGizmos(); }));
  }
  StartOverride();
  // Set only after StartOverride, so a subclass that calls SetComponents there just stores the
  // list, and the block is built once, by the next line.
  m_isStarted = true;
  OnComponentsChanged();
}

void ComponentEditor::OnUpdate() {
  // The block lives only as long as its first component. If that one is destroyed the whole block
  // goes, even when other selected components remain.
  if (m_components.empty() || !LiveComponent(m_components.front())) {
    VornEngine::Object::Destroy(SceneObject());
  }
  UpdateOverride();
}

void ComponentEditor::OnDestroy() {
  // Cleared first, so that a SetComponents call during teardown only stores its list and builds
  // nothing.
  m_isStarted = false;
  m_connections.clear();
  m_reloadConnection = VornEngine::ScopedConnection();
  // m_listening mirrors the AddListener calls of OnFirstFrame; a block destroyed before its first
  // frame, or one that never had components, has nothing to remove.
  if (m_listening) {
    if (m_expander) m_expander->OnValueChanged().RemoveListener(ExpandedHandler());
    if (m_resetButton) m_resetButton->OnClick().RemoveListener(ResetHandler());
    if (m_removeButton) m_removeButton->OnClick().RemoveListener(RemoveHandler());
    m_listening = false;
  }
  for (auto& [window, gizmos] : m_gizmos)
    for (const auto& gizmo : gizmos)
      if (gizmo) VornEngine::Object::Destroy(gizmo.Get());
  m_gizmos.clear();
  OnDestroyOverride();
}

// ---- Building ----

void ComponentEditor::OnComponentsChanged() {
  if (m_components.empty()) throw VornEngine::ArgumentException("Components are required", "value");
  IComponentDescriptor* descriptor = Descriptor();
  const std::optional<HeaderDescriptor> header =
      descriptor ? std::optional<HeaderDescriptor>(descriptor->GetHeaderDescriptor(Editor())) : std::nullopt;
  // The header pointer is null when the type has no descriptor; the toggle then depends on the
  // enabled property alone until BuildEditor applies the settings.
  InitEnabledEditor(header ? &*header : nullptr);
  if (m_header) {
    const Reflection::TypeInfo* type = ComponentType();
    const std::string name = type ? type->Name() : std::string();
    m_header->SetText(header ? header->DisplayName
                             : ComponentDescriptorUtils::Label(ComponentDescriptorUtils::Localization(), name, name));
  }
  // Must come before BuildEditor, which reads the toggle to decide whether to create rows. A
  // notifying setter would call OnExpanded, which would write the setting back and build the rows
  // a second time.
  if (m_expander) m_expander->SetIsOnWithoutNotify(IsComponentExpanded());
  BuildEditor();
}

void ComponentEditor::InitEnabledEditor(const HeaderDescriptor* header) {
  if (!m_enabledEditor) return;
  const Reflection::DataMemberInfo* enabled = EnabledProperty();
  if (!enabled || (header && !header->ShowEnableButton)) {
    SetActive(m_enabledEditor.Get(), false);
    return;
  }
  SetActive(m_enabledEditor.Get(), true);
  // One callback serves several slots of Init, because it does not look at what happened: it reads
  // the enabled flag again and creates or destroys gizmos to match, so repeated calls end in the
  // same state.
  const PropertyEditorCallback gizmos = [this] { CreateOrDestroyGizmos(); };
  m_enabledEditor->Init(m_components, m_components, enabled, {}, std::string(), [] {}, gizmos,
                        [this] {
                          if (EndEditCallback) EndEditCallback();
                        },
                        true, {}, {}, {}, gizmos, gizmos);
}

void ComponentEditor::BuildEditor() {
  IComponentDescriptor* descriptor = Descriptor();
  // The converter has to exist before the rows are requested, since the descriptor lookup takes it
  // as an argument. It is kept in m_converter because expanding, resetting and removing ask for
  // the rows again.
  if (descriptor) m_converter = descriptor->CreateConverter(this);
  const Reflection::TypeInfo* type = ComponentType();
  const std::vector<PropertyDescriptor> rows =
      type ? GetPropertyDescriptors(*type, this, m_converter) : std::vector<PropertyDescriptor>{};
  // Rows exist only when a type was found, so the code below may dereference type.
  if (rows.empty()) {
    if (m_expanderGraphics) m_expanderGraphics->SetActive(false);
    return;
  }

  HeaderDescriptor header;
  if (descriptor) {
    header = descriptor->GetHeaderDescriptor(Editor());
  } else {
    const auto settings = CurrentSettings();
    // Without a descriptor the header switches come from the settings. The title is left empty
    // because OnComponentsChanged has already written it.
    header = HeaderDescriptor(std::string(), settings->ShowExpander, settings->ShowResetButton,
                              settings->ShowEnableButton, settings->ShowRemoveButton, settings->ShowIcon,
                              settings->Icon);
  }

  if (m_iconImage) {
    VornEngine::Transform* iconParent = m_iconImage->Transform()->Parent();
    if (!header.ShowIcon) {
      if (iconParent) iconParent->SceneObject()->SetActive(false);
    } else {
      // The icon is searched in three steps: the header's own, then the theme's icon for the type
      // name, then the theme's default. A type named Light, for example, is looked up as "Light
      // Icon". If all three fail, the icon's parent is hidden so that no empty frame remains.
      VornEngine::Sprite* icon = header.Icon.Get();
      QvCommon::ISettingsComponent* settings = m_settings.Get();
      ThemeAsset* theme = settings ? settings->SelectedTheme() : nullptr;
      if (!icon && theme) {
        icon = theme->GetIcon(type->Name() + " Icon");
        if (!icon) icon = theme->GetIcon(kDefaultIcon);
      }
      m_iconImage->SetSprite(icon);
      if (iconParent) iconParent->SceneObject()->SetActive(m_iconImage->Sprite() != nullptr);
    }
  }
  if (m_resetButton) SetActive(m_resetButton.Get(), header.ShowResetButton);
  if (m_removeButton) {
    VornEngine::Component* first = LiveComponent(Component());
    bool projectItem = false;
    // An object that the project maps to an item keeps its components: the remove button is hidden
    // for it whatever the header says. Only the first component is tested.
    if (QvSL::IProjectAsync* project = Project())
      projectItem = first && project->Utils().ToProjectItem(first->SceneObject()) != nullptr;
    // A transform goes only with its object: the engine refuses to destroy it alone.
    const bool transform = dynamic_cast<VornEngine::Transform*>(first) != nullptr;
    SetActive(m_removeButton.Get(), header.ShowRemoveButton && !projectItem && !transform);
  }
  // Repeats the choice made in InitEnabledEditor on purpose: for a type without a descriptor, that
  // method got no header, and only here does ShowEnableButton from the settings take effect.
  if (m_enabledEditor && EnabledProperty()) SetActive(m_enabledEditor.Get(), header.ShowEnableButton);
  if (m_expander) {
    if (!header.ShowExpander) {
      // A block without an expander has to stay open, so the toggle is forced on, which lets the
      // rows be built below. Doing it without notification leaves the stored state for the type
      // untouched.
      m_expander->SetIsOnWithoutNotify(true);
      m_expander->SetInteractable(false);
    }
    // A collapsed block stops here with its header complete; OnExpanded creates the rows when the
    // user opens it.
    if (!m_expander->IsOn()) return;
    if (m_expanderGraphics) m_expanderGraphics->SetActive(header.ShowExpander);
  }
  BuildEditor(descriptor, rows);
}

void ComponentEditor::BuildEditor(IComponentDescriptor* descriptor, const std::vector<PropertyDescriptor>& rows) {
  // Removes the old rows and gizmos first, so a rebuild replaces them instead of adding a second
  // set.
  DestroyEditor();
  TryCreateGizmos(descriptor);
  // The enabled property is edited by the toggle in the header, so its row is left out of the
  // list.
  const Reflection::DataMemberInfo* enabled = EnabledProperty();
  for (const PropertyDescriptor& row : rows)
    if (!enabled || row.MemberInfo != enabled) BuildPropertyEditor(row);
}

void ComponentEditor::BuildPropertyEditor(const PropertyDescriptor& descriptor) {
  if (!descriptor.MemberInfo) {
    VornEngine::Debug::LogError("desciptor.MemberInfo is null");
    return;
  }
  // A method has no value type to look up, so all method rows share the editor registered for the
  // type named "MethodInfo".
  const Reflection::TypeInfo* type = descriptor.MemberInfo->Kind() == Reflection::MemberKind::Method
                                         ? Reflection::Registry::FindTypeByFullName("MethodInfo")
                                         : descriptor.MemberType();
  if (!type) {
    VornEngine::Debug::LogError("descriptor.MemberType is null");
    return;
  }
  IEditorsMap* map = EditorsMap();
  VornEngine::SceneObject* editorTemplate = map ? map->GetPropertyEditor(*type, false) : nullptr;
  // A type with no editor, or with its editor switched off, is left out silently, while a template
  // of the wrong kind is logged below. A missing map also ends here, because the template is then
  // null and the second test is not reached.
  if (!editorTemplate || !map->IsPropertyEditorEnabled(*type, false)) return;
  if (!editorTemplate->GetComponent<PropertyEditor>()) {
    VornEngine::Debug::LogErrorFormat("editor {0} is not PropertyEditor", editorTemplate->Name());
    return;
  }
  VornEngine::SceneObject* clone =
      VornEngine::Object::Instantiate(editorTemplate, m_editorsPanel ? m_editorsPanel.Get() : nullptr, false);
  clone->SetName(editorTemplate->Name());
  auto* editor = clone->GetComponent<PropertyEditor>();
  if (descriptor.ConvertUnits) editor->SetConvertUnits(*descriptor.ConvertUnits);

  const Reflection::Value& metadata = descriptor.PropertyMetadata;
  // The metadata configures the clone only when its kind and the editor's class match; a RangeInt
  // on an editor that is not a RangeIntEditor, for instance, is ignored and the row still appears.
  // At most one branch runs.
  if (const auto* range = metadata.As<RangeInt>()) {
    if (auto* rangeEditor = dynamic_cast<RangeIntEditor*>(editor)) {
      rangeEditor->SetMin(static_cast<int>(range->Min));
      rangeEditor->SetMax(static_cast<int>(range->Max));
    }
  } else if (const auto* flags = metadata.As<RangeFlags>()) {
    if (auto* flagsEditor = dynamic_cast<FlagsIntEditor*>(editor)) flagsEditor->SetOptions(flags->Options);
  } else if (const auto* options = metadata.As<RangeOptions>()) {
    if (auto* optionsEditor = dynamic_cast<OptionsEditor*>(editor)) optionsEditor->SetOptions(options->Options);
  } else if (const auto* range = metadata.As<Range>()) {
    if (auto* rangeEditor = dynamic_cast<RangeEditor*>(editor)) {
      rangeEditor->Min = range->Min;
      rangeEditor->Max = range->Max;
    }
  } else if (const auto* boolFloat = metadata.As<BoolFloat>()) {
    if (auto* boolFloatEditor = dynamic_cast<BoolFloatEditor*>(editor)) {
      boolFloatEditor->DisabledValue = boolFloat->DisabledValue;
      boolFloatEditor->EnabledValue = boolFloat->EnabledValue;
    }
  }
  // Comes last, so that limits, options and unit conversion are already set when the editor is
  // bound to its targets.
  InitEditor(*editor, descriptor);
}

void ComponentEditor::InitEditor(PropertyEditor& editor, const PropertyDescriptor& descriptor) {
  // The callbacks are copied because the lambdas outlive the descriptor, which sits in a list
  // local to the build. On an edit the descriptor's callback runs first, then the block's own: a
  // finished edit calls endEdit, EndEditCallback and OnEndEdit in that order.
  const PropertyEditorCallback valueChanged = descriptor.ValueChangedCallback;
  const PropertyEditorCallback endEdit = descriptor.EndEditCallback;
  editor.Init(
      descriptor.Targets, descriptor.Targets, descriptor.MemberInfo, {}, descriptor.Label, {},
      [this, valueChanged] {
        if (valueChanged) valueChanged();
        OnValueChanged();
      },
      [this, endEdit] {
        if (endEdit) endEdit();
        if (EndEditCallback) EndEditCallback();
        OnEndEdit();
      },
      true, descriptor.ChildDesciptors, {}, {}, {}, {}, [this] { OnValueReloaded(); });
}

void ComponentEditor::DestroyEditor() {
  DestroyGizmos();
  if (!m_editorsPanel) return;
  // Counts down so that a child leaving the panel does not shift the ones still to be visited.
  for (int i = m_editorsPanel->ChildCount() - 1; i >= 0; --i)
    VornEngine::Object::Destroy(m_editorsPanel->GetChild(i)->SceneObject());
}

void ComponentEditor::OnExpanded(bool expanded) {
  // Stored before anything else, so a later rebuild, which reads the setting again, keeps the
  // user's choice.
  SetIsComponentExpanded(expanded);
  if (!expanded) {
    DestroyEditor();
    return;
  }
  const Reflection::TypeInfo* type = ComponentType();
  if (!type) return;
  const std::vector<PropertyDescriptor> rows = GetPropertyDescriptors(*type, this, m_converter);
  if (m_expanderGraphics) m_expanderGraphics->SetActive(true);
  // Calls the overload that replaces only rows and gizmos, since the header does not change when
  // the block opens. The toggle is already on by now, which the gizmo step requires.
  BuildEditor(Descriptor(), rows);
}

// ---- Gizmos ----

void ComponentEditor::TryCreateGizmos(IComponentDescriptor* descriptor) {
  if (!descriptor || !descriptor->GizmoType() || !IsComponentEnabled()) return;
  QvCommon::IQvE* editor = Editor();
  if (!editor) return;
  for (const auto& window : editor->Windows()) {
    if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene) continue;
    // An undone or redone enable flag arrives here again: the window's earlier gizmos go first.
    DropGizmos(window.Get());
    Gizmos gizmos;
    TryCreateGizmos(descriptor, gizmos, window.Get());
    // One entry per window: two live components shown in three scene windows give three entries of
    // two gizmos each.
    m_gizmos.emplace_back(window, std::move(gizmos));
  }
}

void ComponentEditor::TryCreateGizmos(IComponentDescriptor* descriptor, Gizmos& gizmos,
                                      QvCommon::RuntimeWindow* window) {
  if (!descriptor || !descriptor->GizmoType() || !IsComponentEnabled()) return;
  // Collapsed blocks show no gizmos, so a scene window opened while the block is closed gets none
  // until it is expanded.
  if (m_expander && !m_expander->IsOn()) return;
  const std::type_index gizmoType = descriptor->GizmoType()->CppType();
  for (VornEngine::Component* component : NotNullComponents()) {
    // The gizmo is added to the inspected object itself, not to the inspector, so it would stay
    // there if its reference were not kept in the list.
    VornEngine::Component* gizmo = component->SceneObject()->AddComponent(gizmoType);
    if (!gizmo) continue;
    // The gizmo is bound to its window before Reset runs, so Reset already finds the window set.
    if (auto* bound = dynamic_cast<QvCommon::IQvEComponent*>(gizmo)) bound->SetWindow(window);
    if (auto* baseGizmo = dynamic_cast<QvCommon::BaseGizmo*>(gizmo)) baseGizmo->Reset();
    gizmos.emplace_back(gizmo);
  }
}

void ComponentEditor::CreateOrDestroyGizmos() {
  if (IsComponentEnabled()) {
    TryCreateGizmos(Descriptor());
  } else {
    DestroyGizmos();
  }
}

void ComponentEditor::DestroyGizmos() {
  for (auto& [window, gizmos] : m_gizmos)
    for (const auto& gizmo : gizmos)
      if (gizmo) VornEngine::Object::DestroyImmediate(gizmo.Get());
  m_gizmos.clear();
}

void ComponentEditor::OnWindowRegistered(QvCommon::RuntimeWindow* window) {
  if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene) return;
  Gizmos gizmos;
  TryCreateGizmos(Descriptor(), gizmos, window);
  if (!gizmos.empty()) m_gizmos.emplace_back(VornEngine::Ref<QvCommon::RuntimeWindow>(window), std::move(gizmos));
}

void ComponentEditor::OnWindowUnregistered(QvCommon::RuntimeWindow* window) {
  if (window && window->WindowType() == QvCommon::RuntimeWindowType::Scene) DropGizmos(window);
}

void ComponentEditor::DropGizmos(const QvCommon::RuntimeWindow* window) {
  for (auto entry = m_gizmos.begin(); entry != m_gizmos.end(); ++entry) {
    if (entry->first.Get() != window) continue;
    for (auto gizmo = entry->second.rbegin(); gizmo != entry->second.rend(); ++gizmo)
      if (*gizmo) VornEngine::Object::DestroyImmediate(gizmo->Get());
    // Erasing invalidates the iterator, so the method returns at once instead of continuing the
    // loop.
    m_gizmos.erase(entry);
    return;
  }
}

// ---- Reset and remove ----

void ComponentEditor::OnResetClick() {
  const Reflection::TypeInfo* type = ComponentType();
  QvCommon::IQvE* editor = Editor();
  QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
  // Leaves before NotifyBeginEdit, so the begin and end notifications stay paired.
  if (!type || !undo) return;
  auto* model = QvCommon::IOC::Resolve<Models::IInspectorModel>();
  if (model) model->NotifyBeginEdit(m_components);

  // The default values are read from a newly made component of the same type on a temporary,
  // inactive object. That object is asked for the type first, in case it already carries one, and
  // only otherwise is one added.
  VornEngine::SceneObject* holder = VornEngine::SceneObject::Create("ResetValues");
  holder->SetActive(false);
  VornEngine::Component* fresh = holder->GetComponent(type->CppType());
  if (!fresh) fresh = holder->AddComponent(type->CppType());
  const bool isScript = type->IsScript();
  const Reflection::Value freshValue(fresh);

  const std::vector<PropertyDescriptor> rows = GetPropertyDescriptors(*type, this, m_converter);
  // Properties are reset for every type, fields only for scripts, and methods never. The filter
  // also makes the cast to DataMemberInfo below valid, since only data members pass it.
  const auto resets = [isScript](const Reflection::MemberInfo* member) {
    return member && (member->Kind() == Reflection::MemberKind::Property ||
                      (member->Kind() == Reflection::MemberKind::Field && isScript));
  };
  std::vector<VornEngine::Component*> targets = NotNullComponents();
  for (const PropertyDescriptor& row : rows) {
    if (!resets(row.ComponentMemberInfo)) continue;
    const auto* member = static_cast<const Reflection::DataMemberInfo*>(row.ComponentMemberInfo);
    for (VornEngine::Component* component : targets) {
      Reflection::Value target(component);
      const Reflection::Value value = member->GetValue(freshValue);
      // The old value has to be recorded before SetValue overwrites it, or undo would have nothing
      // to return to.
      undo->BeginRecordValue(target, member);
      member->SetValue(target, value);
    }
  }
  // Runs after all values are written and is forced. It finds rows by MemberInfo, the member the
  // row shows, whereas the reset wrote to ComponentMemberInfo.
  for (const PropertyDescriptor& row : rows)
    if (PropertyEditor* rowEditor = GetPropertyEditor(row.MemberInfo)) rowEditor->Reload(true);
  VornEngine::Object::DestroyImmediate(holder);

  // The end values of all rows and components are gathered between BeginRecord and EndRecord,
  // which makes them one undo step: three resettable rows over two components give six values that
  // are undone together. The filter must match the first loop, so that each begun record is ended.
  undo->BeginRecord();
  for (const PropertyDescriptor& row : rows) {
    if (!resets(row.ComponentMemberInfo)) continue;
    for (VornEngine::Component* component : targets)
      undo->EndRecordValue(Reflection::Value(component), row.ComponentMemberInfo);
  }
  if (model) model->NotifyEndEdit(m_components);
  undo->EndRecord();
}

void ComponentEditor::OnRemove() {
  const Reflection::TypeInfo* type = ComponentType();
  QvCommon::IQvE* editor = Editor();
  QvCommon::IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
  if (!type || !undo) return;
  const std::vector<PropertyDescriptor> rows = GetPropertyDescriptors(*type, this, m_converter);
  // Works on a copy, so the loop does not depend on m_components staying unchanged while
  // components are destroyed.
  const Models::ObjectValues components = m_components;
  undo->BeginRecord();
  for (auto value = components.rbegin(); value != components.rend(); ++value) {
    VornEngine::Component* component = LiveComponent(*value);
    if (!component) continue;
    QvCommon::MemberInfoArray members;
    // Each component is handed over with the members of those rows whose target it is, so that the
    // undo record can name them.
    for (const PropertyDescriptor& row : rows)
      if (LiveComponent(row.Target()) == component) members.push_back(row.ComponentMemberInfo);
    undo->DestroyComponent(component, members);
  }
  undo->EndRecord();
}

void ComponentEditor::OnReloadComponentEditor(QvCommon::ExposeToEditor*, VornEngine::Component* component,
                                              bool force) {
  // Only a message about the first component reloads the rows, because the block takes its state
  // from that one; a null component is ignored.
  if (component && component == LiveComponent(Component())) ReloadEditors(force);
}

}  // namespace Arbelt::DaRevadi
