/*
 * Shows and edits a reference to an engine object held by one or more targets. The type dropdown,
 * the select dialog and a drop all end in SetObject, so each pick takes the single write path of
 * SetValue, which writes every target and refreshes the display. SetInputField is the display
 * side: for unmixed values it derives the text and rebuilds m_allowedTypes, the list the
 * dropdown's indexes point into. A drop event reaches the editor only after OnPointerEnter has
 * subscribed to it, and OnPointerExit ends that subscription.
 */
#include "inspector/ObjectEditor.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/base/ISelectObjectDialog.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/CustomTypeFieldAccessor.h"
#include "inspector/ObjectEditorLoader.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

namespace {

// The scene object of a value: itself, or a component's owner; none for any other object.
VornEngine::SceneObject* SceneObjectOf(VornEngine::Object* value) {
  // A null value fails both casts and comes out as null, so callers need no check of their own.
  if (auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(value)) return sceneObject;
  if (auto* component = dynamic_cast<VornEngine::Component*>(value)) return component->SceneObject();
  return nullptr;
}

// Types are compared by the address of their TypeInfo further down, so these helpers return
// references and not copies.
const Reflection::TypeInfo& SceneObjectType() { return Reflection::TypeOf<VornEngine::SceneObject>(); }
const Reflection::TypeInfo& ComponentType() { return Reflection::TypeOf<VornEngine::Component>(); }

}  // namespace

ObjectEditor& ObjectEditor::operator=(const ObjectEditor& other) {
  PropertyEditor::operator=(other);
  DragHighlight = other.DragHighlight;
  Input = other.Input;
  BtnSelect = other.BtnSelect;
  TypeSelector = other.TypeSelector;
  m_text = other.m_text;
  return *this;
}

// ---- Lifecycle ----

void ObjectEditor::AwakeOverride() {
  if (BtnSelect) BtnSelect->OnClick().AddListener(SelectHandler());
  if (TypeSelector) TypeSelector->OnValueChanged().AddListener(TypeHandler());
  // Set once the listeners are attached, so OnDestroyOverride removes nothing from an editor that
  // never ran this.
  m_listening = true;
  m_editorsMap = QvCommon::InterfaceRef<IEditorsMap>(QvCommon::IOC::Resolve<IEditorsMap>());
  m_localization = QvCommon::IOC::Resolve<QvCommon::ILocalization>();
  m_loader = QvCommon::InterfaceRef<IObjectEditorLoader>(ObjectEditorLoader::ResolveOrAdd(Editor()));
}

void ObjectEditor::OnDestroyOverride() {
  if (m_listening) {
    if (BtnSelect) BtnSelect->OnClick().RemoveListener(SelectHandler());
    if (TypeSelector) TypeSelector->OnValueChanged().RemoveListener(TypeHandler());
    m_listening = false;
  }
  RemoveDropHandler();
}

VornEngine::Delegate<void()> ObjectEditor::SelectHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &ObjectEditor::OnSelectClicked);
}

VornEngine::Delegate<void(int)> ObjectEditor::TypeHandler() {
  return VornEngine::Delegate<void(int)>::Bind(this, &ObjectEditor::OnTypeSelected);
}

// ---- Value ----

VornEngine::Object* ObjectEditor::Value() const {
  if (Accessors().empty()) return nullptr;
  const Reflection::Value value = ReadMember(0);
  return value.IsEmpty() ? nullptr : value.EngineObject();
}

void ObjectEditor::SetValue(VornEngine::Object* value) {
  // Returns before BeginEdit, so a refused write opens no edit and raises no callback.
  if (!CanWrite()) return;
  BeginEdit();
  RaiseValueChanging();
  for (std::size_t i = 0; i < Accessors().size(); ++i) WriteMember(i, Reflection::Value(value));
  // The display is refreshed before the value-changed callback, so its listeners already find the
  // new text and allowed types.
  SetInputField(value);
  RaiseValueChanged();
  EndEdit();
}

const Reflection::TypeInfo* ObjectEditor::GetMemberType() const {
  if (const auto* field = Accessor().ReferenceAs<CustomTypeFieldAccessor>()) return field->Type();
  return MemberInfoType();
}

bool ObjectEditor::HasMixedValues() const {
  VornEngine::Object* first = Value();
  for (std::size_t i = 1; i < Accessors().size(); ++i) {
    const Reflection::Value value = ReadMember(i);
    // An empty value counts as null: two targets without an object are not mixed, while one
    // without and one with a mesh are.
    if ((value.IsEmpty() ? nullptr : value.EngineObject()) != first) return true;
  }
  return false;
}

// ---- Display ----

std::string ObjectEditor::TypeName(const Reflection::TypeInfo& type) const {
  // The key is built from the type's name, so "Mesh" looks up "ID_DaRevadi_PE_TypeName_Mesh".
  return QvCommon::ILocalizationExt::GetString(m_localization, "ID_DaRevadi_PE_TypeName_" + type.Name(), type.Name());
}

void ObjectEditor::SetInputField(VornEngine::Object* value) {
  if (HasMixedValues()) {
    ShowText("", "");
    return;
  }
  // Starts from a hidden selector and an empty list. Only a live scene object or component fills
  // them again, so a material shows no dropdown.
  HideTypeSelector();
  m_allowedTypes.clear();
  const Reflection::TypeInfo* displayType = GetMemberType();
  bool none = value == nullptr;
  if (VornEngine::SceneObject* sceneObject = none ? nullptr : SceneObjectOf(value)) {
    const auto* exposed = sceneObject->GetComponent<QvCommon::ExposeToEditor>();
    // An object marked as destroyed is shown as none, and the brackets then keep the member's type
    // instead of the object's.
    if (exposed && exposed->MarkAsDestroyed()) {
      none = true;
    } else {
      displayType = &Reflection::Registry::TypeOfObject(*value);
      m_allowedTypes = GetAllowedTypes();
      UpdateTypeSelectorState();
    }
  }
  const std::string typeName = displayType ? TypeName(*displayType) : std::string();
  if (none) {
    const std::string noneText =
        QvCommon::ILocalizationExt::GetString(m_localization, "ID_DaRevadi_PE_ObjectEditor_None", "None");
    // The pattern contains localized text and is known only at run time, hence fmt::runtime.
    // "None" with the type name "Mesh" gives "None (Mesh)".
    ShowText(fmt::format(fmt::runtime(noneText + " ({0})"), typeName), noneText);
  } else {
    // The numbered arguments swap the order: type "Mesh" and name "Rock" give "Rock (Mesh)".
    ShowText(fmt::format("{1} ({0})", typeName, value->Name()), value->Name());
  }
}

void ObjectEditor::ShowText(const std::string& text, const std::string& name) {
  if (Input) Input->SetTextWithoutNotify(text);
  if (m_text) m_text->SetText(name);
}

std::vector<const Reflection::TypeInfo*> ObjectEditor::GetAllowedTypes() const {
  std::vector<const Reflection::TypeInfo*> types;
  const Reflection::TypeInfo* memberType = GetMemberType();
  VornEngine::Object* value = Value();
  VornEngine::SceneObject* sceneObject = SceneObjectOf(value);
  // With no scene object to search, the member's own type is the one choice, too few for the
  // selector to show.
  if (!sceneObject || !memberType) {
    if (memberType) types.push_back(memberType);
    return types;
  }
  if (memberType == &SceneObjectType()) return {memberType};
  const bool takesComponents = memberType->IsSubclassOf(ComponentType());
  // The scene object itself comes first, at index 0, unless the member can hold nothing but
  // components.
  if (!takesComponents) types.push_back(&SceneObjectType());
  IEditorsMap* map = m_editorsMap.Get();
  for (VornEngine::Component* component : sceneObject->GetComponents()) {
    if (!component) continue;
    const Reflection::TypeInfo& type = Reflection::Registry::TypeOfObject(*component);
    if (takesComponents && !memberType->IsAssignableFrom(type)) continue;
    // Without an editors map no component is offered; with one, a type whose object editor is
    // disabled is left out.
    if (!map || !map->IsObjectEditorEnabled(type) || !type.IsSubclassOf(*memberType)) continue;
    // Two components of one type give one entry, since the dropdown picks a type and not an
    // instance.
    if (std::find(types.begin(), types.end(), &type) == types.end()) types.push_back(&type);
  }
  return types;
}

void ObjectEditor::HideTypeSelector() {
  if (!TypeSelector) return;
  TypeSelector->SceneObject()->SetActive(false);
  TypeSelector->ClearOptions();
}

void ObjectEditor::UpdateTypeSelectorState() {
  if (!TypeSelector) return;
  if (m_allowedTypes.size() < 2) {
    HideTypeSelector();
    return;
  }
  std::vector<std::string> names;
  names.reserve(m_allowedTypes.size());
  for (const Reflection::TypeInfo* type : m_allowedTypes) names.push_back(TypeName(*type));
  TypeSelector->ClearOptions();
  TypeSelector->AddOptions(names);
  VornEngine::Object* value = Value();
  const Reflection::TypeInfo* current = value ? &Reflection::Registry::TypeOfObject(*value) : nullptr;
  // With the allowed types scene object and light, a light value is found at position 1 and
  // selects option 1. A type that is not listed falls back to option 0.
  const auto found = std::find(m_allowedTypes.begin(), m_allowedTypes.end(), current);
  TypeSelector->SetValueWithoutNotify(found == m_allowedTypes.end() ? 0
                                                                    : static_cast<int>(found - m_allowedTypes.begin()));
  TypeSelector->SceneObject()->SetActive(true);
}

void ObjectEditor::OnTypeSelected(int index) {
  // The index counts into m_allowedTypes, which has the same order as the options; an index
  // outside it changes nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= m_allowedTypes.size()) return;
  const Reflection::TypeInfo* type = m_allowedTypes[static_cast<std::size_t>(index)];
  VornEngine::Object* value = Value();
  // Goes from a component back to its owner, which the component search below could not find.
  if (type == &SceneObjectType() && dynamic_cast<VornEngine::Component*>(value)) {
    SetObject(SceneObjectOf(value));
    return;
  }
  VornEngine::SceneObject* sceneObject = SceneObjectOf(value);
  VornEngine::Component* chosen = nullptr;
  if (sceneObject) {
    // The exact type must match, not a derived one, and the first match wins: of two lights on the
    // object, the earlier in component order is taken.
    for (VornEngine::Component* component : sceneObject->GetComponents())
      if (component && &Reflection::Registry::TypeOfObject(*component) == type) {
        chosen = component;
        break;
      }
  }
  SetObject(chosen);
}

// ---- Select dialog ----

void ObjectEditor::OnSelect() {
  auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  const Reflection::TypeInfo* memberType = GetMemberType();
  if (!wm || !memberType) return;
  const std::string header =
      QvCommon::ILocalizationExt::GetString(m_localization, "ID_DaRevadi_PE_ObjectEditor_Select", "Select") + " " +
      TypeName(*memberType);
  // A type may have a dialog of its own: for "Material" the window "SelectMaterial" opens if it is
  // registered, otherwise the general "SelectObject".
  const std::string ownWindow = "Select" + memberType->Name();
  const std::string windowType = wm->IsWindowRegistered(ownWindow) ? ownWindow : "SelectObject";
  // The callback runs later, when the editor may be gone, so it holds a Ref and does nothing once
  // that is empty.
  const VornEngine::Ref<ObjectEditor> self(this);
  auto ok = [self](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
    ObjectEditor* editor = self.Get();
    auto* dialog = QvCommon::IOC::Resolve<ISelectObjectDialog>();
    if (!editor || !dialog) return;
    editor->SetObject(dialog->IsNoneSelected() ? nullptr : dialog->SelectedObject());
  };
  wm->CreateDialogWindow(windowType, header, ok, {}, 250, 250, 700, 400, true);
  // Resolved only after the window is created, so that the member's type goes to the dialog just
  // opened.
  if (auto* dialog = QvCommon::IOC::Resolve<ISelectObjectDialog>()) dialog->SetObjectType(memberType);
}

// ---- Drag and drop ----

void ObjectEditor::SetHighlight(bool on) {
  if (DragHighlight) DragHighlight->SetActive(on);
}

void ObjectEditor::AddDropHandler() {
  // The old subscription goes first, so entering twice does not load one drop twice, and without a
  // drag service none is left behind.
  RemoveDropHandler();
  QvCommon::IQvE* editor = Editor();
  if (!editor || !editor->DragDrop()) return;
  // Capturing this is sound because OnDestroyOverride ends the subscription before the editor
  // goes.
  m_dropHandler = VornEngine::ScopedConnection(editor->DragDrop()->Drop().Subscribe(
      [this](VornEngine::UI::PointerEventData& eventData) { OnDrop(eventData); }));
}

void ObjectEditor::RemoveDropHandler() { m_dropHandler = VornEngine::ScopedConnection(); }

void ObjectEditor::OnPointerEnter(VornEngine::UI::PointerEventData&) {
  QvCommon::IQvE* editor = Editor();
  QvCommon::IDragDrop* dragDrop = editor ? editor->DragDrop() : nullptr;
  IObjectEditorLoader* loader = m_loader.Get();
  const Reflection::TypeInfo* memberType = GetMemberType();
  if (!dragDrop || !dragDrop->InProgress() || !loader || !memberType) return;
  const Reflection::TypeInfo* type = loader->GetObjectType(dragDrop->DragObjects()->At(0), memberType);
  // An item that does not fit the member gets no subscription, so dropping it here loads nothing;
  // highlight and cursor stay as they were.
  if (!type || !memberType->IsAssignableFrom(*type)) return;
  AddDropHandler();
  SetHighlight(true);
  dragDrop->SetCursor(QvCommon::KnownCursor::DropAllowed);
}

void ObjectEditor::OnPointerExit(VornEngine::UI::PointerEventData&) {
  // Comes before the drag checks, so leaving ends the subscription even when no drag is in
  // progress.
  RemoveDropHandler();
  QvCommon::IQvE* editor = Editor();
  QvCommon::IDragDrop* dragDrop = editor ? editor->DragDrop() : nullptr;
  if (!dragDrop || !dragDrop->InProgress()) return;
  dragDrop->SetCursor(QvCommon::KnownCursor::DropNotAllowed);
  SetHighlight(false);
}

void ObjectEditor::OnDrop(VornEngine::UI::PointerEventData&) { Drop().Forget(); }

VornEngine::Task<> ObjectEditor::Drop() {
  QvCommon::IQvE* editor = Editor();
  QvCommon::IDragDrop* dragDrop = editor ? editor->DragDrop() : nullptr;
  if (!dragDrop || !dragDrop->DragObjects() || dragDrop->DragObjects()->Count() == 0 || !m_loader)
    return VornEngine::Task<>::CompletedTask();
  return DropAsync(VornEngine::Ref<ObjectEditor>(this), QvCommon::InterfaceRef<QvCommon::IQvE>(editor),
                   dragDrop->DragObjects()->At(0), GetMemberType());
}

// Static, with refs in place of this, because the editor can be destroyed while the load is
// awaited. The loader is fetched before the wait and not used after it.
VornEngine::Task<> ObjectEditor::DropAsync(VornEngine::Ref<ObjectEditor> self,
                                           QvCommon::InterfaceRef<QvCommon::IQvE> editor, Reflection::Value item,
                                           const Reflection::TypeInfo* memberType) {
  IObjectEditorLoader* loader = self ? self->m_loader.Get() : nullptr;
  if (!loader) co_return;
  IObjectEditorLoader::LoadedCallback done = [self](VornEngine::Object* loaded) {
    ObjectEditor* live = self.Get();
    if (!live) return;
    live->SetObject(loaded);
    live->SetHighlight(false);
  };
  // Busy until the load ends, whether it gave an object or failed (a failed load calls nothing back).
  if (QvCommon::IQvE* live = editor.Get()) live->SetIsBusy(true);
  VornEngine::Task<> load = loader->Load(std::move(item), memberType, std::move(done));
  // Waits for the end of the load, not its success, so the busy state is cleared after a failure
  // too. The ref is then read again, as the wait may have outlasted its object.
  co_await load.WhenCompleted();
  if (QvCommon::IQvE* live = editor.Get()) live->SetIsBusy(false);
}

}  // namespace Arbelt::DaRevadi
