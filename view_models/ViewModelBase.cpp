#include "view_models/ViewModelBase.h"

#include <vector>

#include "platform/binding/MemberBinding.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi::ViewModels {

Reflection::Value ViewModelBase::GetViewModel() { return Reflection::Value(this); }

std::string ViewModelBase::GetViewModelTypeName() {
  if (m_viewModelTypeName.empty()) {
    const Reflection::Value self(this);
    if (const Reflection::TypeInfo* type = self.Type()) m_viewModelTypeName = type->FullName();
  }
  return m_viewModelTypeName;
}

void ViewModelBase::ReplaceWith(const Reflection::TypeInfo& type, VornEngine::Component& component) {
  ReplaceWith(type, *component.SceneObject());
}

// The bindings are collected before anything changes and initialised again in the order found, so each one
// reconnects to the new view model, which answers under the old type name.
void ViewModelBase::ReplaceWith(const Reflection::TypeInfo& type, VornEngine::SceneObject& sceneObject) {
  ViewModelBase* existing = sceneObject.GetComponent<ViewModelBase>();
  if (!existing) {
    VornEngine::Debug::Log("ViewModel to replace was not found");
    return;
  }
  // Checked first: a replacement of another kind must not leave a stray component behind.
  if (!type.IsSubclassOf(Reflection::TypeOf<ViewModelBase>()))
    throw VornEngine::InvalidCastException("'" + type.FullName() + "' does not derive from ViewModelBase");
  std::vector<VornEngine::Ref<::Binding::MemberBinding>> bindings;
  for (::Binding::MemberBinding* binding : sceneObject.GetComponentsInChildren<::Binding::MemberBinding>(true))
    bindings.emplace_back(binding);
  auto* replacement = dynamic_cast<ViewModelBase*>(sceneObject.AddComponent(type.CppType()));
  if (!replacement) throw VornEngine::InvalidCastException("'" + type.FullName() + "' is not a ViewModelBase");
  replacement->m_viewModelTypeName = existing->GetViewModelTypeName();
  VornEngine::Object::DestroyImmediate(existing);
  for (const VornEngine::Ref<::Binding::MemberBinding>& binding : bindings)
    if (binding) binding->Initialize();
}

}  // namespace Arbelt::DaRevadi::ViewModels
