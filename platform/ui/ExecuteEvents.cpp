/*
 * Holds the parts of event delivery that don't depend on the handler type; the templates pass in a
 * type test as a function pointer. A component counts only if it passes that test and is
 * receiving, and both collecting and querying apply the same pair of conditions.
 */
#include "platform/ui/ExecuteEvents.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ComponentRoles.h"

namespace VornEngine::UI {

bool ExecuteEvents::IsReceiving(const Component& component) { return ComponentRoles::IsActive(component); }

// Holds Refs rather than pointers, so Execute can notice a component that an earlier handler
// destroyed.
void ExecuteEvents::CollectHandlers(const SceneObject& target, HandlerTest test, std::vector<Ref<Component>>& handlers) {
  for (Component* component : target.GetComponents())
    if (test(*component) && IsReceiving(*component)) handlers.emplace_back(component);
}

bool ExecuteEvents::HasHandler(const SceneObject& target, HandlerTest test) {
  for (Component* component : target.GetComponents())
    if (test(*component) && IsReceiving(*component)) return true;
  return false;
}

// The search starts at root itself; a null root yields null.
SceneObject* ExecuteEvents::FindHandlerUpwards(SceneObject* root, HandlerTest test) {
  for (Transform* t = root ? root->Transform() : nullptr; t; t = t->Parent())
    if (HasHandler(*t->SceneObject(), test)) return t->SceneObject();
  return nullptr;
}

// Taken whole before the first delivery: a handler may reparent or destroy objects of the chain.
void ExecuteEvents::CollectChain(SceneObject* root, std::vector<Ref<SceneObject>>& chain) {
  for (Transform* t = root ? root->Transform() : nullptr; t; t = t->Parent()) chain.emplace_back(t->SceneObject());
}

void ExecuteEvents::ReportHandlerException() { Debug::LogException(std::current_exception()); }

}  // namespace VornEngine::UI
