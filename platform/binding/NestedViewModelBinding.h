#pragma once
// Hands the value of a view-model property (itself a view model) to the Template on this binding's object, and
// hands it again on every change notice of that property, so the bindings under the template follow it.

#include <optional>
#include <string>

#include "platform/binding/MemberBinding.h"
#include "platform/binding/PropertyWatcher.h"
#include "platform/binding/Template.h"

namespace Binding {

class NestedViewModelBinding : public MemberBinding {
 public:
  NestedViewModelBinding() = default;
  NestedViewModelBinding& operator=(const NestedViewModelBinding& other) {
    MemberBinding::operator=(other);
    ViewModelPropertyName = other.ViewModelPropertyName;
    return *this;
  }

  // "<view-model type>.<property>".
  std::string ViewModelPropertyName;

 protected:
  // A missing Template on this object throws BindingException (ViewNotFound).
  void Connect() override;
  void Disconnect() override;

 private:
  void Push();

  std::optional<PropertyEndPoint> m_endPoint;
  VornEngine::Ref<Template> m_template;
  PropertyWatcher m_watcher;
};

}  // namespace Binding
