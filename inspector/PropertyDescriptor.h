#pragma once
// One inspector row: its label, the member it edits on its targets, the owner's callbacks and the metadata that
// chooses and configures its editor (a Range, RangeInt, RangeOptions, RangeFlags, BoolFloat or another settings
// object).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflection/MemberInfo.h"
#include "platform/reflection/Value.h"
#include "inspector/Range.h"

namespace Arbelt::DaRevadi {

using PropertyEditorCallback = std::function<void()>;

struct PropertyDescriptor {
  // ---- Construction ----
  PropertyDescriptor() = default;
  PropertyDescriptor(std::string label, std::vector<Reflection::Value> targets, const Reflection::MemberInfo* memberInfo,
                     const Reflection::MemberInfo* componentMemberInfo = nullptr,
                     std::string animationPropertyName = {}, PropertyEditorCallback valueChangedCallback = {},
                     PropertyEditorCallback endEditCallback = {}, std::optional<bool> convertUnits = {},
                     Reflection::Value propertyMetadata = {});
  // One target, wrapped in a one-element list.
  PropertyDescriptor(std::string label, const Reflection::Value& target, const Reflection::MemberInfo* memberInfo,
                     const Reflection::MemberInfo* componentMemberInfo = nullptr,
                     std::string animationPropertyName = {}, PropertyEditorCallback valueChangedCallback = {},
                     PropertyEditorCallback endEditCallback = {}, std::optional<bool> convertUnits = {},
                     Reflection::Value propertyMetadata = {});

  // ---- Fields ----
  std::string Label;
  std::string AnimationPropertyName;
  const Reflection::MemberInfo* MemberInfo = nullptr;
  const Reflection::MemberInfo* ComponentMemberInfo = nullptr;
  PropertyEditorCallback ValueChangedCallback;
  PropertyEditorCallback EndEditCallback;
  Reflection::Value PropertyMetadata;
  std::optional<bool> ConvertUnits;
  std::vector<PropertyDescriptor> ChildDesciptors;
  std::vector<Reflection::Value> Targets;

  // ---- Derived ----
  // The metadata when it is a Range (a RangeInt included); setting stores it as the metadata.
  std::optional<DaRevadi::Range> Range() const;
  void SetRange(const std::optional<DaRevadi::Range>& range);
  // The first target, or nothing; setting nothing clears the targets.
  Reflection::Value Target() const;
  void SetTarget(const Reflection::Value& target);
  // The metadata's type when there is metadata, else the member's value type; null for a member that is neither a
  // field nor a property.
  const Reflection::TypeInfo* MemberType() const;
  const Reflection::TypeInfo* ComponentMemberType() const;

  // The engine range attribute of a member as metadata: a RangeInt (limits truncated) on an int member, a Range on
  // a float member, nothing otherwise or without the attribute.
  static Reflection::Value TryGetRange(const Reflection::MemberInfo& member);
};

}  // namespace Arbelt::DaRevadi
