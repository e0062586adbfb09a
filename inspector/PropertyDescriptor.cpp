/*
 * Builds the data of an inspector row and derives types and ranges from it. Range, SetRange and
 * MemberType share the one metadata value, so setting a range also changes the type that
 * MemberType reports. ComponentMemberType ignores the metadata and looks at the component member
 * alone. TryGetRange builds metadata from a member's attribute but stores it nowhere; that is left
 * to the caller.
 */
#include "inspector/PropertyDescriptor.h"

#include <typeindex>

#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

namespace {

// A null member gives a null type, so callers can pass their pointers on unchecked.
const Reflection::TypeInfo* ValueTypeOf(const Reflection::MemberInfo* member) {
  if (!member) return nullptr;
  const Reflection::MemberKind kind = member->Kind();
  if (kind != Reflection::MemberKind::Field && kind != Reflection::MemberKind::Property) return nullptr;
  return member->MemberType();
}

}  // namespace

// Without a component member of its own the row uses memberInfo for both, so ComponentMemberInfo
// is null only when both arguments are.
PropertyDescriptor::PropertyDescriptor(std::string label, std::vector<Reflection::Value> targets,
                                       const Reflection::MemberInfo* memberInfo,
                                       const Reflection::MemberInfo* componentMemberInfo,
                                       std::string animationPropertyName, PropertyEditorCallback valueChangedCallback,
                                       PropertyEditorCallback endEditCallback, std::optional<bool> convertUnits,
                                       Reflection::Value propertyMetadata)
    : Label(std::move(label)),
      AnimationPropertyName(std::move(animationPropertyName)),
      MemberInfo(memberInfo),
      ComponentMemberInfo(componentMemberInfo ? componentMemberInfo : memberInfo),
      ValueChangedCallback(std::move(valueChangedCallback)),
      EndEditCallback(std::move(endEditCallback)),
      PropertyMetadata(std::move(propertyMetadata)),
      ConvertUnits(convertUnits),
      Targets(std::move(targets)) {}

// An empty target still makes a list with one empty value here, whereas SetTarget with an empty
// value leaves the list empty.
PropertyDescriptor::PropertyDescriptor(std::string label, const Reflection::Value& target,
                                       const Reflection::MemberInfo* memberInfo,
                                       const Reflection::MemberInfo* componentMemberInfo,
                                       std::string animationPropertyName, PropertyEditorCallback valueChangedCallback,
                                       PropertyEditorCallback endEditCallback, std::optional<bool> convertUnits,
                                       Reflection::Value propertyMetadata)
    : PropertyDescriptor(std::move(label), std::vector<Reflection::Value>{target}, memberInfo, componentMemberInfo,
                         std::move(animationPropertyName), std::move(valueChangedCallback),
                         std::move(endEditCallback), convertUnits, std::move(propertyMetadata)) {}

std::optional<DaRevadi::Range> PropertyDescriptor::Range() const {
  // An int range comes back as a plain Range, so the result no longer tells that the limits were
  // ints.
  if (const auto* range = PropertyMetadata.As<RangeInt>()) return *range;
  if (const auto* range = PropertyMetadata.As<DaRevadi::Range>()) return *range;
  return std::nullopt;
}

void PropertyDescriptor::SetRange(const std::optional<DaRevadi::Range>& range) {
  // This replaces metadata of whatever kind, not just a range, and no range clears it. Reading a
  // RangeInt through Range() and setting it back leaves a Range.
  PropertyMetadata = range ? Reflection::Value(*range) : Reflection::Value();
}

Reflection::Value PropertyDescriptor::Target() const { return Targets.empty() ? Reflection::Value() : Targets[0]; }

void PropertyDescriptor::SetTarget(const Reflection::Value& target) {
  Targets.clear();
  if (!target.IsEmpty()) Targets.push_back(target);
}

const Reflection::TypeInfo* PropertyDescriptor::MemberType() const {
  // Metadata wins over the member: an int member with a RangeInt reports RangeInt here, while
  // ComponentMemberType still reports int for it.
  if (!PropertyMetadata.IsEmpty()) return PropertyMetadata.Type();
  return ValueTypeOf(MemberInfo);
}

const Reflection::TypeInfo* PropertyDescriptor::ComponentMemberType() const { return ValueTypeOf(ComponentMemberInfo); }

Reflection::Value PropertyDescriptor::TryGetRange(const Reflection::MemberInfo& member) {
  const auto* attribute = member.GetAttribute<Reflection::RangeAttribute>();
  const Reflection::TypeInfo* type = ValueTypeOf(&member);
  if (!attribute || !type) return {};
  // The type must be exactly int or float; other numeric types get no range. The casts cut towards
  // zero, so limits of -1.5 and 9.9 become -1 and 9.
  if (type->CppType() == std::type_index(typeid(int)))
    return RangeInt(static_cast<int>(attribute->min), static_cast<int>(attribute->max));
  if (type->CppType() == std::type_index(typeid(float))) return DaRevadi::Range{attribute->min, attribute->max};
  return {};
}

}  // namespace Arbelt::DaRevadi
