#pragma once
// What a binding may bind to, for the inspection of bindings (the bindings themselves do not call these): the
// view-model types above a binding with their bindable properties and methods, and a component's UI events.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/binding/MemberBinding.h"
#include "platform/engine/Component.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/EventInfo.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::UIControls {

// A UI event of a component, as a binding names it.
struct BindableEvent {
  const Reflection::EventInfo* Event = nullptr;
  const Reflection::TypeInfo* ComponentType = nullptr;
  const std::string& Name() const { return Event->Name(); }
  const Reflection::TypeInfo& DeclaringType() const { return Event->DeclaringType(); }
};

// A property or method together with the view-model type that offers it.
template <class Member>
struct OfferedMember {
  const Member* Info = nullptr;
  const Reflection::TypeInfo* ViewModelType = nullptr;
};
using BindableProperty = OfferedMember<Reflection::DataMemberInfo>;
using BindableMethod = OfferedMember<Reflection::MethodInfo>;

// The view-model types available to a binding, found one at a time walking up from its object: the type a
// provider names (none for an empty name), or a component's own type when it carries the binding mark. A walk that
// finds nothing logs the error once, when it ends.
class ViewModelTypeWalk {
 public:
  explicit ViewModelTypeWalk(const ::Binding::MemberBinding& binding);
  // The next type, or null at the end.
  const Reflection::TypeInfo* Next();
  // Throws NotSupportedException: a new walk starts over.
  [[noreturn]] void Reset();

 private:
  const ::Binding::MemberBinding& m_binding;
  VornEngine::SceneObject* m_object;
  std::size_t m_component = 0;
  bool m_produced = false;
  bool m_ended = false;
};

class TypeResolverEx {
 public:
  // "<component type's full name>.<event name>".
  static std::string BindableEventToString(const BindableEvent& event);
  // Events whose type derives from the toolkit's event base, not deprecated, in registration order.
  static std::vector<BindableEvent> GetBindableEvents(const VornEngine::Component& component);
  // No such event throws ::Binding::BindingException (InvalidEvent).
  static BindableEvent GetBoundEvent(std::string_view eventName, const VornEngine::Component& component);
  // Properties whose type is an IHierarchicalData of some item type or implements one.
  static std::vector<BindableProperty> FindBindableIHierarchicalDataProperties(const ::Binding::MemberBinding& binding);
  // Properties holding sequences, arrays or lists; strings never.
  static std::vector<BindableProperty> FindBindableIEnumerableProperties(const ::Binding::MemberBinding& binding);
  // Parameterless methods marked bindable that read no property.
  static std::vector<BindableMethod> FindBindableMethods(const ::Binding::MemberBinding& binding);
  // Public instance methods; for an interface also those of the interfaces it extends.
  static std::vector<const Reflection::MethodInfo*> GetPublicMethods(const Reflection::TypeInfo& type);
  static ViewModelTypeWalk FindAvailableViewModelTypes(const ::Binding::MemberBinding& binding) {
    return ViewModelTypeWalk(binding);
  }
  // The first marked type of that full name; none throws ::Binding::BindingException (ViewModelNotFound).
  static const Reflection::TypeInfo& GetViewModelType(std::string_view typeName);

 private:
  template <class Keep>
  static std::vector<BindableProperty> FindProperties(const ::Binding::MemberBinding& binding, const Keep& keep);
};

}  // namespace Arbelt::UIControls
