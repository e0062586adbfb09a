/*
 * Resolves the two ends of a binding by type name. The view model search climbs the transform
 * hierarchy and asks each component what it offers, while the view search stays on the binding's
 * own object. Both return the first match in component order and throw when there is none, so
 * callers never get an empty result.
 */
#include "platform/binding/FindViewModel.h"

#include <fmt/format.h>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/BindingException.h"
#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/Template.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace Binding {

namespace {

// A template serves only while it holds a view model, by its declared name or, without one, by instance.
bool TemplateServes(const Template& holder, std::string_view typeName) {
  const Reflection::Value& viewModel = holder.ViewModel();
  if (viewModel.IsEmpty()) return false;
  // A declared name decides alone: when it differs, the instance test below is not tried, even if
  // the view model is of the requested type.
  if (!holder.ViewModelTypeName().empty()) return holder.ViewModelTypeName() == typeName;
  const Reflection::TypeInfo* type = Reflection::Registry::FindTypeByFullName(typeName);
  return type && viewModel.IsInstanceOf(*type);
}

// The view model this component offers under the name, or nothing.
Reflection::Value Offered(VornEngine::Component& component, std::string_view typeName, bool onOwnObject) {
  if (auto* holder = dynamic_cast<Template*>(&component)) {
    // A Template is settled here and never falls through to the tests below. One on the binding's
    // own object is refused because it may hold the very value that a NestedViewModelBinding there
    // supplies, and the search has to start above it.
    return !onOwnObject && TemplateServes(*holder, typeName) ? holder->ViewModel() : Reflection::Value();
  }
  if (auto* provider = dynamic_cast<IViewModelProvider*>(&component)) {
    const std::string name = provider->GetViewModelTypeName();
    // Without the emptiness test, a provider with no name would match an empty typeName.
    return !name.empty() && name == typeName ? provider->GetViewModel() : Reflection::Value();
  }
  // typeid gives the component's exact run-time class, so a name that belongs to its base class
  // does not match here, unlike in FindView.
  const Reflection::TypeInfo* type = Reflection::Registry::Find(typeid(component));
  if (type && IsMarked(*type) && type->FullName() == typeName) return Reflection::Value(&component);
  return {};
}

std::string ObjectName(const VornEngine::Component& binding) {
  return binding.SceneObject() ? binding.SceneObject()->Name() : std::string();
}

}  // namespace

Reflection::Value FindViewModel(const VornEngine::Component& binding, std::string_view typeName) {
  VornEngine::SceneObject* own = binding.SceneObject();
  for (VornEngine::Transform* level = binding.Transform(); level; level = level->Parent()) {
    VornEngine::SceneObject* object = level->SceneObject();
    for (VornEngine::Component* component : object->GetComponents()) {
      if (component == &binding) continue;
      Reflection::Value found = Offered(*component, typeName, object == own);
      // A component that matches by name but gives an empty view model does not end the search;
      // later components and ancestors still get their turn.
      if (!found.IsEmpty()) return found;
    }
  }
  throw BindingException(BindingFailure::ViewModelNotFound,
                         fmt::format("View model of type {0} was not found for the binding on \"{1}\" or its parents",
                                     typeName, ObjectName(binding)));
}

VornEngine::Component& FindView(const VornEngine::Component& binding, std::string_view typeName) {
  if (VornEngine::SceneObject* object = binding.SceneObject()) {
    for (VornEngine::Component* component : object->GetComponents()) {
      // The base chain is walked per component before moving to the next, so an earlier component
      // that matches through a base type beats a later one that matches exactly.
      for (const Reflection::TypeInfo* type = Reflection::Registry::Find(typeid(*component)); type;
           type = type->BaseType()) {
        if (type->Name() == typeName || type->FullName() == typeName) return *component;
      }
    }
  }
  throw BindingException(BindingFailure::ViewNotFound,
                         fmt::format("View of type {0} was not found on \"{1}\"", typeName, ObjectName(binding)));
}

}  // namespace Binding
