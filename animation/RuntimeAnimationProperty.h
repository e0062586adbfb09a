#pragma once
// One animated member of a component: which component type, which member (by name) and the curve that drives it.
// A compound value (a vector) has no curve of its own; its numeric fields are its children, each with a curve bound
// at the parent's animation name, a dot and the field's name. Properties are shared objects (make them with
// std::make_shared): a child keeps its parent weakly, the parent owns its children.
//
// Members are read and written by name through the type registry, and only the fields and properties it lists as
// saved: a name read from a file never reaches a method or a hidden member. An unknown name reads as nothing with a
// warning and writes nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Event.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"

namespace Arbelt::QvCommon {

class RuntimeAnimationProperty : public std::enable_shared_from_this<RuntimeAnimationProperty> {
 public:
  using List = std::vector<std::shared_ptr<RuntimeAnimationProperty>>;

  // The component type names of the property tree's two placeholder rows; such a property animates nothing.
  static constexpr const char* k_SpecialAddButton = "Special_AddButton";
  static constexpr const char* k_SpecialEmptySpace = "Special_EmptySpace";

  RuntimeAnimationProperty() = default;
  // Copies the names, the parent, the children list (the same children) and the component; neither the curve nor
  // the subscribers.
  RuntimeAnimationProperty(const RuntimeAnimationProperty& other);
  RuntimeAnimationProperty& operator=(const RuntimeAnimationProperty&) = delete;

  VornEngine::Event<RuntimeAnimationProperty*> BeginEdit;
  // The property, the old value and the new one.
  VornEngine::Event<RuntimeAnimationProperty*, const Reflection::Value&, const Reflection::Value&> ValueChanged;
  VornEngine::Event<RuntimeAnimationProperty*> EndEdit;

  std::string ComponentTypeName;  // "{full name},{module}"
  std::string ComponentDisplayName;
  std::string PropertyName;
  std::string AnimationPropertyName;
  std::string PropertyDisplayName;
  std::weak_ptr<RuntimeAnimationProperty> Parent;
  std::optional<List> Children;
  std::shared_ptr<VornEngine::AnimationCurve> Curve;
  // The object whose member is read and written (the component, or what its descriptor edits in its place). Never
  // saved: found again after loading.
  Reflection::Value Component;

  // ---- Derived ----
  std::string AnimationPropertyPath() const;
  // None for a name the registry does not know.
  const Reflection::TypeInfo* ComponentType() const;
  // No component, or an engine object since destroyed.
  bool ComponentIsNull() const { return Component.IsEmpty(); }
  bool HasChildren() const { return Children && !Children->empty(); }
  // One of the property tree's two placeholder rows.
  bool IsPlaceholder() const {
    return ComponentTypeName == k_SpecialAddButton || ComponentTypeName == k_SpecialEmptySpace;
  }
  Reflection::Value Value() const;
  // 0 without a component or a value; booleans give 1 and 0.
  float FloatValue() const;

  // ---- Members by name ----
  static Reflection::Value GetMemberValue(const Reflection::Value& object, std::string_view name);
  static void SetMemberValue(Reflection::Value& object, std::string_view name, const Reflection::Value& value);

  // A child writes a copy of its parent's value with its own member changed, up to the top-level property, which
  // writes the whole value into the component. ValueChanged is raised (when asked) only when the value read back
  // differs from the one before.
  void SetValue(const Reflection::Value& value, bool raiseEvent);
  // The numeric fields, then properties, that the value's structure type declares become children with empty
  // curves. False for placeholders, numbers and non-structures; true with an empty list for a structure without any.
  bool TryToCreateChildren();

  // Nothing without a curve. A bad index throws ArgumentOutOfRangeException.
  void AddKey(float time, float value);
  void RemoveKey(int index);
  void RaiseBeginEdit() { BeginEdit.Raise(this); }
  void RaiseEndEdit() { EndEdit.Raise(this); }
};

}  // namespace Arbelt::QvCommon
