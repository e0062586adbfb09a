/*
 * Reads and writes an animated member by name and splits structure values into child properties.
 * Access by name passes through SavedMember, which refuses members that are not saved. A child
 * never touches the component directly while its parent lives: reads take the parent's whole value
 * and pick a member from it, and writes change a copy of that value and hand it back up the chain.
 * The component is therefore the one place where values are stored, and children hold only names
 * and curves.
 */
#include "animation/RuntimeAnimationProperty.h"

#include "core/Reflection.h"
#include "platform/engine/Debug.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::QvCommon {
namespace {

using ::Reflection::DataMemberInfo;
using ::Reflection::MemberFilter;
using ::Reflection::Value;

// A saved field or property of that name on the object's type, or none with a warning.
const DataMemberInfo* SavedMember(const Value& object, std::string_view name) {
  const ::Reflection::TypeInfo* type = object.Type();
  // An empty value has no type and gives none without a warning, unlike a wrong name.
  if (!type) return nullptr;
  const MemberFilter filter = MemberFilter::Public | MemberFilter::NonPublic | MemberFilter::Instance;
  const DataMemberInfo* member = type->GetField(name, filter);
  // A field wins over a property of the same name. If that field is not saved, the property is not
  // tried and the lookup fails.
  if (!member) member = type->GetProperty(name, filter);
  if (member && Reflection::IsSerializable(*member)) return member;
  VornEngine::Debug::LogWarning("wrong property path " + std::string(name) + " on " + type->FullName());
  return nullptr;
}

bool HasPrimitiveType(const DataMemberInfo& member) {
  const ::Reflection::TypeInfo* type = member.MemberType();
  return type && type->IsPrimitive();
}

}  // namespace

// The base is default-constructed so that the copy gets its own shared ownership. The shared
// children still name the original as their parent, so their reads and writes go through it. Curve
// stays null, which makes AddKey and RemoveKey do nothing on the copy until it is given one.
RuntimeAnimationProperty::RuntimeAnimationProperty(const RuntimeAnimationProperty& other)
    : std::enable_shared_from_this<RuntimeAnimationProperty>(),
      ComponentTypeName(other.ComponentTypeName),
      ComponentDisplayName(other.ComponentDisplayName),
      PropertyName(other.PropertyName),
      AnimationPropertyName(other.AnimationPropertyName),
      PropertyDisplayName(other.PropertyDisplayName),
      Parent(other.Parent),
      Children(other.Children),
      Component(other.Component) {}

std::string RuntimeAnimationProperty::AnimationPropertyPath() const {
  // A child's path uses its PropertyName after the parent's animation name: parent "Size" and
  // child "x" give "Size.x". Once the parent is gone, the child falls back to its own animation
  // name.
  if (const auto parent = Parent.lock()) return parent->AnimationPropertyName + "." + PropertyName;
  return AnimationPropertyName;
}

const ::Reflection::TypeInfo* RuntimeAnimationProperty::ComponentType() const {
  return ::Reflection::Registry::FindType(ComponentTypeName);
}

Value RuntimeAnimationProperty::Value() const {
  if (const auto parent = Parent.lock()) {
    if (parent->ComponentIsNull()) return {};
    // The parent's value is read afresh on each call, so a child sees changes made to the
    // component elsewhere.
    return GetMemberValue(parent->Value(), PropertyName);
  }
  if (ComponentIsNull()) return {};
  return GetMemberValue(Component, PropertyName);
}

float RuntimeAnimationProperty::FloatValue() const {
  if (ComponentIsNull()) return 0;
  const ::Reflection::Value value = Value();
  return value.IsEmpty() ? 0 : value.ToFloat();
}

Value RuntimeAnimationProperty::GetMemberValue(const ::Reflection::Value& object, std::string_view name) {
  const DataMemberInfo* member = SavedMember(object, name);
  return member ? member->GetValue(object) : ::Reflection::Value();
}

void RuntimeAnimationProperty::SetMemberValue(::Reflection::Value& object, std::string_view name,
                                              const ::Reflection::Value& value) {
  if (const DataMemberInfo* member = SavedMember(object, name)) member->SetValue(object, value);
}

void RuntimeAnimationProperty::SetValue(const ::Reflection::Value& value, bool raiseEvent) {
  // Read before any write, since the old value cannot be recovered from the component afterwards.
  const ::Reflection::Value before = Value();
  if (const auto parent = Parent.lock()) {
    ::Reflection::Value whole = parent->Value();
    // This changes only the copy; the parent's SetValue is what stores it. With a parent value of
    // (1, 2, 3), setting y to 5 makes the copy (1, 5, 3), and the parent writes all three numbers.
    SetMemberValue(whole, PropertyName, value);
    // The parent raises its own ValueChanged inside this call, so its subscribers hear of the
    // change before the child's do.
    parent->SetValue(whole, raiseEvent);
  } else if (!ComponentIsNull()) {
    ::Reflection::Value target = Component;
    SetMemberValue(target, PropertyName, value);
  }
  if (!raiseEvent || !ValueChanged.HasSubscribers()) return;
  // The value is read back rather than taken from the argument, so a write that was refused or had
  // no effect raises nothing.
  const ::Reflection::Value after = Value();
  if (!(before == after)) ValueChanged.Raise(this, before, after);
}

bool RuntimeAnimationProperty::TryToCreateChildren() {
  if (IsPlaceholder()) return false;
  const ::Reflection::Value value = Value();
  const ::Reflection::TypeInfo* type = value.Type();
  // On this and the other false return, Children keeps what it held before.
  if (!type || type->IsPrimitive() || !type->IsValueType()) return false;
  std::vector<const DataMemberInfo*> members;
  for (const DataMemberInfo* field : Reflection::GetSerializableFields(*type, true))
    if (HasPrimitiveType(*field)) members.push_back(field);
  for (const DataMemberInfo* property : Reflection::GetSerializableProperties(*type))
    if (HasPrimitiveType(*property)) members.push_back(property);
  List children;
  for (const DataMemberInfo* member : members) {
    auto child = std::make_shared<RuntimeAnimationProperty>();
    child->PropertyName = member->Name();
    child->AnimationPropertyName = member->Name();
    child->PropertyDisplayName = member->Name();
    child->ComponentTypeName = ComponentTypeName;
    child->Component = Component;
    // Needs this property to be owned by a shared_ptr already. Otherwise the parent is empty, and
    // the child would look for its member on the component itself.
    child->Parent = weak_from_this();
    child->Curve = std::make_shared<VornEngine::AnimationCurve>();
    // Writes back the member's value just read from the structure, through the parent and without
    // events.
    child->SetValue(member->GetValue(value), false);
    children.push_back(std::move(child));
  }
  // Replaces any earlier list, so children made before lose their place here along with their
  // curves.
  Children = std::move(children);
  return true;
}

void RuntimeAnimationProperty::AddKey(float time, float value) {
  if (Curve) Curve->AddKey(time, value);
}

void RuntimeAnimationProperty::RemoveKey(int index) {
  if (Curve) Curve->RemoveKey(index);
}

}  // namespace Arbelt::QvCommon
