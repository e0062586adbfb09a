#include "platform/binding/Template.h"

#include <vector>

#include "platform/binding/MemberBinding.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Binding {

namespace {

// Depth-first pre-order, inactive objects included; a nested template's subtree belongs to it, but bindings on the
// nested template's own object are still this one's.
void CollectOwned(VornEngine::Transform& level, std::vector<VornEngine::Ref<MemberBinding>>& owned) {
  VornEngine::SceneObject& object = *level.SceneObject();
  for (VornEngine::Component* component : object.GetComponents())
    if (auto* binding = dynamic_cast<MemberBinding*>(component)) owned.emplace_back(binding);
  if (object.GetComponent<Template>()) return;
  for (int i = 0; i < level.ChildCount(); ++i) CollectOwned(*level.GetChild(i), owned);
}

}  // namespace

Template& Template::operator=(const Template& other) {
  ScriptBehaviour::operator=(other);
  m_viewModelTypeName = other.m_viewModelTypeName;
  return *this;
}

void Template::InitChildBindings(const Reflection::Value& viewModel) {
  m_viewModel = viewModel;
  std::vector<VornEngine::Ref<MemberBinding>> owned;
  VornEngine::Transform& self = *Transform();
  for (int i = 0; i < self.ChildCount(); ++i) CollectOwned(*self.GetChild(i), owned);
  // Connecting may destroy objects (a binding that rebuilds rows), so each is checked before its turn.
  for (const VornEngine::Ref<MemberBinding>& binding : owned) {
    if (!binding) continue;
    if (m_viewModel.IsEmpty()) {
      binding->DisconnectLogged();
    } else {
      binding->InitializeLogged();
    }
  }
}

bool HasTemplateAbove(const VornEngine::Component& component) {
  for (VornEngine::Transform* level = component.Transform()->Parent(); level; level = level->Parent())
    if (level->SceneObject()->GetComponent<Template>()) return true;
  return false;
}

}  // namespace Binding
