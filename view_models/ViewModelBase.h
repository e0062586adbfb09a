#pragma once
// The base of every view model: a component that announces property changes by name and tells the binding layer
// which object it provides and under which type name. ReplaceWith swaps a window's view model for another class
// while its bindings keep finding it under the old type name.

#include <string>

#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/engine/Behaviour.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace VornEngine {
class SceneObject;
}

namespace Arbelt::DaRevadi::ViewModels {

class ViewModelBase : public VornEngine::ScriptBehaviour,
                      public ::Binding::PropertyChangeNotifier,
                      public ::Binding::IViewModelProvider {
 public:
  // ---- Provider ----
  Reflection::Value GetViewModel() override;
  // The stored name; on first ask the component's registered full name.
  std::string GetViewModelTypeName() override;

  // ---- Replacing ----
  // A class that does not derive from ViewModelBase throws InvalidCastException before anything changes.
  static void ReplaceWith(const Reflection::TypeInfo& type, VornEngine::Component& component);
  static void ReplaceWith(const Reflection::TypeInfo& type, VornEngine::SceneObject& sceneObject);
  template <class T>
  static void ReplaceWith(VornEngine::Component& component) {
    ReplaceWith(Reflection::TypeOf<T>(), component);
  }

 protected:
  ViewModelBase() = default;
  using ::Binding::PropertyChangeNotifier::RaisePropertyChanged;

 private:
  std::string m_viewModelTypeName;
};

}  // namespace Arbelt::DaRevadi::ViewModels
