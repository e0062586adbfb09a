#include "inspector/CustomTypeEditor.h"

#include "core/IOC.h"
#include "core/Reflection.h"
#include "inspector/ChildEditors.h"
#include "inspector/CustomTypeFieldAccessor.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ListView.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

namespace {

using FieldAccessor = CustomTypeFieldAccessorOf<Reflection::Value>;
using Utils = QvCommon::Reflection;

std::vector<const Reflection::DataMemberInfo*> SerializableMembers(const Reflection::TypeInfo& type) {
  std::vector<const Reflection::DataMemberInfo*> members = Utils::GetSerializableFields(type, false);
  for (const Reflection::DataMemberInfo* property : Utils::GetSerializableProperties(type))
    members.push_back(property);
  return members;
}

bool IsContainer(const Reflection::TypeInfo& type) { return type.Container().count != nullptr; }

// Whether a copy of the value could share anything with the original: plain values never do.
bool MayHoldReferences(const Reflection::TypeInfo& type) {
  return type.HeldAs() == Reflection::Storage::Shared || type.Kind() == Reflection::TypeKind::Struct ||
         IsContainer(type);
}

void CopyMembers(const Reflection::Value& from, Reflection::Value& to) {
  for (const Reflection::DataMemberInfo* member : SerializableMembers(*from.Type()))
    if (member->CanRead() && member->CanWrite()) member->SetValue(to, CustomTypeEditor::Duplicate(member->GetValue(from)));
}

}  // namespace

CustomTypeEditor& CustomTypeEditor::operator=(const CustomTypeEditor& other) {
  PropertyEditorOf<Reflection::Value>::operator=(other);
  Panel = other.Panel;
  Expander = other.Expander;
  StartExpanded = other.StartExpanded;
  return *this;
}

// ---- Copies and comparison ----

Reflection::Value CustomTypeEditor::Duplicate(const Reflection::Value& value) {
  const Reflection::TypeInfo* type = value.Type();
  if (!type || !MayHoldReferences(*type)) return value;
  if (type->HeldAs() == Reflection::Storage::Shared) {
    // Nothing can make another instance of a class without a factory; the same one is all there is.
    if (!type->HasParameterlessConstructor()) return value;
    Reflection::Value copy = type->Create();
    CopyMembers(value, copy);
    return copy;
  }
  Reflection::Value copy = value;  // a value type copies itself; what it refers to is copied below
  if (IsContainer(*type)) {
    Reflection::ListView items(copy);
    if (MayHoldReferences(items.ElementType()))
      for (int i = 0; i < items.Count(); ++i) items.Set(i, Duplicate(items.Get(i)));
  } else {
    CopyMembers(value, copy);
  }
  return copy;
}

bool CustomTypeEditor::Equals(const Reflection::TypeInfo& type, const Reflection::Value& a,
                              const Reflection::Value& b) const {
  for (const Reflection::DataMemberInfo* member : SerializableMembers(type)) {
    const Reflection::TypeInfo* memberType = member->MemberType();
    if (!memberType || !m_editorsMap || !m_editorsMap->IsPropertyEditorEnabled(*memberType, false)) continue;
    if (!ChildDescriptors().empty() && !ChildDescriptors().contains(member)) continue;
    const Reflection::Value left = a.IsEmpty() ? Reflection::Value() : member->GetValue(a);
    const Reflection::Value right = b.IsEmpty() ? Reflection::Value() : member->GetValue(b);
    if (!(left == right)) return false;
  }
  return true;
}

// ---- Engine steps ----

void CustomTypeEditor::AwakeOverride() { m_editorsMap = QvCommon::IOC::Resolve<IEditorsMap>(); }

void CustomTypeEditor::StartOverride() {
  if (Expander) Expander->OnValueChanged().AddListener(ExpandedHandler());
}

void CustomTypeEditor::OnDestroyOverride() {
  if (Expander) Expander->OnValueChanged().RemoveListener(ExpandedHandler());
  m_coExpand.Stop(*this);
}

VornEngine::Delegate<void(bool)> CustomTypeEditor::ExpandedHandler() {
  return VornEngine::Delegate<void(bool)>::Bind(this, &CustomTypeEditor::OnExpanded);
}

void CustomTypeEditor::SetIndent(int indent) {
  if (!Expander) return;
  auto* rect = Expander->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  if (rect) rect->SetOffsetMin(VornEngine::Vector2(static_cast<float>(indent), rect->OffsetMin().y));
}

// ---- Binding ----

void CustomTypeEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                                    const Reflection::MemberInfo* memberInfo,
                                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                                    const std::optional<std::string>& label) {
  PropertyEditorOf<Reflection::Value>::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
  if (!StartExpanded) return;
  const Reflection::TypeInfo* type = DeclaredType();
  SetExpanded(type && Utils::GetSerializableFields(*type, false).size() < ExpandedFieldLimit);
}

// Written once the binding's lock is released, outside undo: a missing array becomes an empty one on the targets
// that still have none; a refresh never writes.
void CustomTypeEditor::OnInitialized() {
  const Reflection::TypeInfo* type = DeclaredType();
  if (!type || !type->IsArray() || !type->ElementType()) return;
  for (int i = 0; i < static_cast<int>(Targets().size()); ++i)
    if (GetValue(i).IsEmpty()) SetValue(Reflection::ListView::CreateArray(*type->ElementType(), 0), i);
}

const Reflection::TypeInfo* CustomTypeEditor::DeclaredType() const {
  const Reflection::Value first = Accessor();
  if (const auto* field = first.ReferenceAs<CustomTypeFieldAccessor>()) return field->Type();
  return MemberInfoType();
}

// The subscription may not be made yet (it is made at the first frame), so the change is told here itself.
void CustomTypeEditor::SetExpanded(bool isExpanded) {
  if (!Expander || Expander->IsOn() == isExpanded) return;
  Expander->SetIsOnWithoutNotify(isExpanded);
  OnExpanded(isExpanded);
}

void CustomTypeEditor::OnExpanded(bool isExpanded) {
  if (Panel) Panel->SceneObject()->SetActive(isExpanded);
  SetCurrentValue(GetValue());
  if (isExpanded) {
    CreateElementEditors(CurrentValue());
  } else if (Panel) {
    ChildEditors::DestroyAll(*Panel);
  }
}

// ---- Rows ----

void CustomTypeEditor::BuildEditor() {
  if (Panel) ChildEditors::DestroyAll(*Panel);
  CreateElementEditors(CurrentValue());
}

void CustomTypeEditor::CreateElementEditors(const Reflection::Value& value) {
  const Reflection::TypeInfo* type = value.Type() ? value.Type() : MemberInfoType();
  if (!type) return;
  for (const Reflection::DataMemberInfo* member : SerializableMembers(*type))
    if (const Reflection::TypeInfo* memberType = member->MemberType()) CreateElementEditor(*member, *memberType);
}

void CustomTypeEditor::CreateElementEditor(const Reflection::DataMemberInfo& member,
                                           const Reflection::TypeInfo& type) {
  if (!Panel || !m_editorsMap || !m_editorsMap->IsPropertyEditorEnabled(type, false)) return;
  const VornEngine::SceneObject* prefab = m_editorsMap->GetPropertyEditor(type, false);
  if (!prefab) return;
  ObjectValues accessors;
  for (int i = 0; i < static_cast<int>(Targets().size()); ++i) {
    if (ChildDescriptors().empty()) {
      accessors.emplace_back(std::make_shared<FieldAccessor>(this, i, member, member.Name()));
      continue;
    }
    const auto found = ChildDescriptors().find(&member);
    if (found == ChildDescriptors().end()) continue;
    const auto* bound = dynamic_cast<const Reflection::DataMemberInfo*>(found->second.MemberInfo);
    if (bound) accessors.emplace_back(std::make_shared<FieldAccessor>(this, i, *bound, found->second.Label));
  }
  if (accessors.empty()) return;
  const std::string label = accessors[0].ReferenceAs<CustomTypeFieldAccessor>()->Name();
  ChildEditors::Create(*prefab, *Panel, accessors, &Reflection::Registry::Member(&FieldAccessor::Value), label,
                       [this] { OnBeginRecordValue(); }, [this] { OnEndRecordValue(); });
}

// ---- Undo ----

void CustomTypeEditor::OnBeginRecordValue() {
  if (IsEditing()) return;
  BeginEdit(true);
  for (int i = 0; i < static_cast<int>(Targets().size()); ++i) SetValue(Duplicate(GetValue(i)), i);
}

void CustomTypeEditor::OnEndRecordValue() { EndEdit(true); }

// ---- Refresh ----

void CustomTypeEditor::ReloadOverride(bool force) {
  if (!IsExpanded()) return;
  const Reflection::Value value = GetValue();
  if (!force) {
    if (value == CurrentValue()) return;
    const Reflection::TypeInfo* type = value.Type() ? value.Type() : MemberInfoType();
    if (type && type->IsValueType() && Equals(*type, CurrentValue(), value)) return;
  }
  SetCurrentValue(value);
  SetInputField(value);
  BuildEditor();
  RaiseReloadCallback();
}

// ---- Dragging over ----

void CustomTypeEditor::OnPointerEnter(VornEngine::UI::PointerEventData&) {
  m_coExpand.OnPointerEnter(*this, Expander.Get());
}

void CustomTypeEditor::OnPointerExit(VornEngine::UI::PointerEventData&) { m_coExpand.Stop(*this); }

}  // namespace Arbelt::DaRevadi
