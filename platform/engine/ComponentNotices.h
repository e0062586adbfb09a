#pragma once
// Notices that carry a value (a trigger's other collider, a joint's break force) reach the components of an object
// that implement the receiving interface; a component without it costs a failed cast and nothing else.

#include <exception>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine {

// In attach order. The list is taken first, so a receiver may add or destroy components; one that throws is logged
// and the others still hear the notice. Returns how many received it.
template <class Receiver, class Call>
int NotifyComponents(const SceneObject& object, const Call& call) {
  int received = 0;
  std::vector<Ref<Component>> components;
  for (Component* component : object.GetComponents()) components.emplace_back(component);
  for (const Ref<Component>& ref : components) {
    auto* receiver = dynamic_cast<Receiver*>(ref.Get());
    if (!receiver) continue;
    ++received;
    try {
      call(*receiver);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  return received;
}

}  // namespace VornEngine
