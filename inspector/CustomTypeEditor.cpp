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
    if (member->CanRead() && member->CanWrite())
      member->SetValue(to, CustomTypeEditor::DeepCopy(member->GetValue(from)));
}

}  // namespace

// ---- Copies and comparison ----

Reflection::Value CustomTypeEditor::DeepCopy(const Reflection::Value& value) {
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
      for (int i = 0; i < items.Count(); ++i) items.Set(i, DeepCopy(items.Get(i)));
  } else {
    CopyMembers(value, copy);
  }
  return copy;
}

bool CustomTypeEditor::Equals(const Reflection::TypeInfo& type, const Reflection::Value& a,
                              const Reflection::Value& b) const {
  for (const Reflection::DataMemberInfo* member : SerializableMembers(type)) {
    if (!HasRow(*member)) continue;
    const Reflection::Value left = a.IsEmpty() ? Reflection::Value() : member->GetValue(a);
    const Reflection::Value right = b.IsEmpty() ? Reflection::Value() : member->GetValue(b);
    if (!(left == right)) return false;
  }
  return true;
}

bool CustomTypeEditor::HoldsTheSame(const Reflection::Value& original, const Reflection::Value& copy) const {
  const Reflection::TypeInfo* type = original.Type();
  return type && type == copy.Type() && Equals(*type, original, copy);
}

// ---- Binding ----

void CustomTypeEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                                    const Reflection::MemberInfo* memberInfo,
                                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                                    const std::optional<std::string>& label) {
  CompositeEditor::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
  if (!StartExpanded) return;
  const Reflection::TypeInfo* type = MemberInfoType();
  SetExpanded(type && Utils::GetSerializableFields(*type, false).size() < ExpandedFieldLimit);
}

// Written once the binding's lock is released, outside undo: a missing array becomes an empty one on the targets
// that still have none; a refresh never writes.
void CustomTypeEditor::OnInitialized() {
  const Reflection::TypeInfo* type = MemberInfoType();
  if (!type || !type->IsArray() || !type->ElementType()) return;
  for (int i = 0; i < static_cast<int>(Targets().size()); ++i)
    if (GetValue(i).IsEmpty()) SetValue(Reflection::ListView::CreateArray(*type->ElementType(), 0), i);
}

// ---- Rows ----

void CustomTypeEditor::CreateElementEditors() {
  const Reflection::Value& value = CurrentValue();
  const Reflection::TypeInfo* type = value.Type() ? value.Type() : MemberInfoType();
  if (!type) return;
  for (const Reflection::DataMemberInfo* member : SerializableMembers(*type))
    if (const Reflection::TypeInfo* memberType = member->MemberType()) CreateElementEditor(*member, *memberType);
}

void CustomTypeEditor::CreateElementEditor(const Reflection::DataMemberInfo& member,
                                           const Reflection::TypeInfo& type) {
  if (!Panel || !EditorsMap() || !EditorsMap()->IsPropertyEditorEnabled(type, false)) return;
  const VornEngine::SceneObject* prefab = EditorsMap()->GetPropertyEditor(type, false);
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
                       BeginRecordCallback(), EndRecordCallback());
}

// Whether the member is compared: it has a row when its type has an enabled editor and, with child descriptors, a
// descriptor.
bool CustomTypeEditor::HasRow(const Reflection::DataMemberInfo& member) const {
  const Reflection::TypeInfo* type = member.MemberType();
  if (!type || !EditorsMap() || !EditorsMap()->IsPropertyEditorEnabled(*type, false)) return false;
  return ChildDescriptors().empty() || ChildDescriptors().contains(&member);
}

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

}  // namespace Arbelt::DaRevadi
