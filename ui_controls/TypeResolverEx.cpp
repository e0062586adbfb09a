#include "ui_controls/TypeResolverEx.h"

#include <fmt/format.h>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/BindingException.h"
#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/VornEventBase.h"
#include "ui_controls/RegisterHierarchicalData.h"

namespace Arbelt::UIControls {

using Reflection::TypeInfo;

// ---- The walk ----

ViewModelTypeWalk::ViewModelTypeWalk(const ::Binding::MemberBinding& binding)
    : m_binding(binding), m_object(binding.SceneObject()) {}

const TypeInfo* ViewModelTypeWalk::Next() {
  while (m_object) {
    const std::vector<VornEngine::Component*>& components = m_object->GetComponents();
    while (m_component < components.size()) {
      VornEngine::Component* component = components[m_component++];
      if (!component || component == &m_binding) continue;
      const Reflection::Value boxed(component);
      if (auto* provider = boxed.ReferenceAs<::Binding::IViewModelProvider>()) {
        const std::string name = provider->GetViewModelTypeName();
        if (name.empty()) continue;
        m_produced = true;
        return &TypeResolverEx::GetViewModelType(name);
      }
      const TypeInfo* type = boxed.Type();
      if (type && ::Binding::IsMarked(*type)) {
        m_produced = true;
        return type;
      }
    }
    VornEngine::Transform* parent = m_object->Transform()->Parent();
    m_object = parent ? parent->SceneObject() : nullptr;
    m_component = 0;
  }
  if (!m_produced && !m_ended) {
    VornEngine::Debug::LogError("UI binding " + m_binding.SceneObject()->Name() +
                                " must be placed underneath at least one bindable component.");
  }
  m_ended = true;
  return nullptr;
}

void ViewModelTypeWalk::Reset() { throw VornEngine::NotSupportedException("A walk cannot be reset; start a new one."); }

// ---- Events ----

std::string TypeResolverEx::BindableEventToString(const BindableEvent& event) {
  return event.ComponentType->FullName() + "." + event.Name();
}

std::vector<BindableEvent> TypeResolverEx::GetBindableEvents(const VornEngine::Component& component) {
  std::vector<BindableEvent> events;
  const TypeInfo* type = Reflection::Value(const_cast<VornEngine::Component*>(&component)).Type();
  if (!type) return events;
  const TypeInfo& base = Reflection::TypeOf<VornEngine::UI::VornEventBase>();
  for (const Reflection::EventInfo* event : type->Events(Reflection::MemberFilter::Public |
                                                         Reflection::MemberFilter::Instance)) {
    const TypeInfo* eventType = event->EventType();
    if (!eventType || !base.IsAssignableFrom(*eventType)) continue;
    if (!event->GetAttributes<Reflection::DeprecatedAttribute>().empty()) continue;
    events.push_back({event, type});
  }
  return events;
}

BindableEvent TypeResolverEx::GetBoundEvent(std::string_view eventName, const VornEngine::Component& component) {
  for (const BindableEvent& event : GetBindableEvents(component)) {
    if (event.Name() == eventName) return event;
  }
  const TypeInfo* type = Reflection::Value(const_cast<VornEngine::Component*>(&component)).Type();
  throw ::Binding::BindingException(::Binding::BindingFailure::InvalidEvent,
                                    fmt::format("Could not bind to event \"{0}\" on component \"{1}\".", eventName,
                                                type ? type->FullName() : std::string()));
}

// ---- View-model members ----

const TypeInfo& TypeResolverEx::GetViewModelType(std::string_view typeName) {
  for (const TypeInfo* type : ::Binding::MarkedTypes()) {
    if (type->FullName() == typeName) return *type;
  }
  throw ::Binding::BindingException(::Binding::BindingFailure::ViewModelNotFound,
                                    "Could not find the specified view model \"" + std::string(typeName) + "\"");
}

template <class Keep>
std::vector<BindableProperty> TypeResolverEx::FindProperties(const ::Binding::MemberBinding& binding, const Keep& keep) {
  std::vector<BindableProperty> properties;
  ViewModelTypeWalk walk(binding);
  while (const TypeInfo* viewModel = walk.Next()) {
    for (const Reflection::DataMemberInfo* property : viewModel->Properties(Reflection::MemberFilter::Public |
                                                                          Reflection::MemberFilter::Instance)) {
      if (const TypeInfo* type = property->MemberType(); type && keep(*type)) properties.push_back({property, viewModel});
    }
  }
  return properties;
}

std::vector<BindableProperty> TypeResolverEx::FindBindableIHierarchicalDataProperties(
    const ::Binding::MemberBinding& binding) {
  const TypeInfo& definition = HierarchicalDataDefinition();
  return FindProperties(binding, [&](const TypeInfo& type) { return type.FindGenericInterface(definition) != nullptr; });
}

std::vector<BindableProperty> TypeResolverEx::FindBindableIEnumerableProperties(const ::Binding::MemberBinding& binding) {
  const TypeInfo& sequence = Reflection::TypeOf<::Binding::Sequence>();
  return FindProperties(binding, [&](const TypeInfo& type) {
    if (type.Kind() == Reflection::TypeKind::String) return false;
    return type.Kind() == Reflection::TypeKind::Array || type.ElementType() != nullptr ||
           sequence.IsAssignableFrom(type);
  });
}

std::vector<const Reflection::MethodInfo*> TypeResolverEx::GetPublicMethods(const TypeInfo& type) {
  const auto filter = Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance;
  std::vector<const Reflection::MethodInfo*> methods = type.Methods(filter);
  if (type.Kind() == Reflection::TypeKind::Interface) {
    for (const TypeInfo* base : type.Interfaces()) {
      const auto more = base->Methods(filter);
      methods.insert(methods.end(), more.begin(), more.end());
    }
  }
  return methods;
}

std::vector<BindableMethod> TypeResolverEx::FindBindableMethods(const ::Binding::MemberBinding& binding) {
  std::vector<BindableMethod> methods;
  ViewModelTypeWalk walk(binding);
  while (const TypeInfo* viewModel = walk.Next()) {
    for (const Reflection::MethodInfo* method : GetPublicMethods(*viewModel)) {
      const Reflection::MethodInfo* definition = method;
      while (definition->BaseDefinition()) definition = definition->BaseDefinition();
      const bool marked = !definition->GetAttributes<::Binding::BindableAttribute>().empty();
      if (method->ParameterCount() == 0 && marked && !method->IsSpecialName()) {
        methods.push_back({method, viewModel});
      }
    }
  }
  return methods;
}

}  // namespace Arbelt::UIControls
