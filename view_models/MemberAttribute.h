#pragma once
// The attributes that say which control a public member of a view model becomes. Their string fields name another
// public property of the same view model, which the builder binds; a missing name is no binding.

#include <optional>
#include <string>
#include <utility>

#include "platform/reflection/Attribute.h"
#include "platform/reflection/MemberInfo.h"

namespace Arbelt::DaRevadi::UI {

using PropertyName = std::optional<std::string>;

class MemberAttribute : public Reflection::Attribute {
 public:
  explicit MemberAttribute(PropertyName caption = {}, PropertyName isActiveProperty = {},
                           bool invertIsActiveProperty = false)
      : Caption(std::move(caption)),
        IsActiveProperty(std::move(isActiveProperty)),
        InvertIsActiveProperty(invertIsActiveProperty) {}

  PropertyName Caption;
  PropertyName IsActiveProperty;
  bool InvertIsActiveProperty = false;
};

// A method that becomes a button.
class ActionAttribute : public MemberAttribute {
 public:
  explicit ActionAttribute(PropertyName caption = {}, PropertyName isInteractableProperty = {},
                           bool invertIsInteractableProperty = false, PropertyName isActiveProperty = {},
                           bool invertIsActiveProperty = false)
      : MemberAttribute(std::move(caption), std::move(isActiveProperty), invertIsActiveProperty),
        IsInteractableProperty(std::move(isInteractableProperty)),
        InvertIsInteractableProperty(invertIsInteractableProperty) {}

  PropertyName IsInteractableProperty;
  bool InvertIsInteractableProperty = false;
};

// A property that becomes an editor (settable), an image, a spacer or a label (read-only).
class PropertyAttribute : public MemberAttribute {
 public:
  explicit PropertyAttribute(PropertyName caption = {}, PropertyName isInteractableProperty = {},
                             bool invertIsInteractableProperty = false, PropertyName isActiveProperty = {},
                             bool invertIsActiveProperty = false, PropertyName isReadonlyProperty = {},
                             bool invertIsReadonlyProperty = false)
      : MemberAttribute(std::move(caption), std::move(isActiveProperty), invertIsActiveProperty),
        IsInteractableProperty(std::move(isInteractableProperty)),
        InvertIsInteractableProperty(invertIsInteractableProperty),
        IsReadonlyProperty(std::move(isReadonlyProperty)),
        InvertIsReadonlyProperty(invertIsReadonlyProperty) {}

  PropertyName IsInteractableProperty;
  bool InvertIsInteractableProperty = false;
  PropertyName IsReadonlyProperty;
  bool InvertIsReadonlyProperty = false;
};

// A list property that becomes a tree view; the selected-index property is required by the builder.
class CollectionPropertyAttribute : public PropertyAttribute {
 public:
  explicit CollectionPropertyAttribute(PropertyName caption = {}, PropertyName selectedIndexProperty = {},
                                       PropertyName isInteractableProperty = {},
                                       bool invertIsInteractableProperty = false, PropertyName isActiveProperty = {},
                                       bool invertIsActiveProperty = false, PropertyName isReadonlyProperty = {},
                                       bool invertIsReadonlyProperty = false)
      : PropertyAttribute(std::move(caption), std::move(isInteractableProperty), invertIsInteractableProperty,
                          std::move(isActiveProperty), invertIsActiveProperty, std::move(isReadonlyProperty),
                          invertIsReadonlyProperty),
        SelectedIndexProperty(std::move(selectedIndexProperty)) {}

  PropertyName SelectedIndexProperty;
};

// The member's one member attribute, or null. A member carries at most one: with two the control it should become
// is ambiguous, so that throws InvalidOperationException naming the type and the member.
const MemberAttribute* FindMemberAttribute(const Reflection::MemberInfo& member);

}  // namespace Arbelt::DaRevadi::UI
