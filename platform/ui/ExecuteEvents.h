#pragma once
// Delivery of UI events to handlers, to one object or up its hierarchy. Public, so a component can pass an event
// it received on to its ancestors (call ExecuteHierarchy from its parent).
//
//   ExecuteEvents::Execute(object, pointerData, &IPointerClickHandler::OnPointerClick);
//   SceneObject* handledBy = ExecuteEvents::ExecuteHierarchy(object, pointerData, &IDragHandler::OnDrag);
//
// An object's handlers are its components implementing the handler that are enabled and on an active object (a
// component that cannot be switched off counts as enabled), called in component order. The handlers are taken when
// delivery begins; one that an earlier handler destroyed, disabled or deactivated gets nothing. A handler that
// throws is logged and the others still get the event.

#include <concepts>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventInterfaces.h"

namespace VornEngine::UI {

class ExecuteEvents {
 public:
  // ---- Delivery ----
  // True when the object had at least one handler when delivery began. A null object gets nothing.
  template <class Handler, class Data, class Arg>
    requires std::derived_from<Arg, Data>
  static bool Execute(VornEngine::SceneObject* target, Arg& eventData, void (Handler::*function)(Data&)) {
    if (!target) return false;
    std::vector<Ref<Component>> handlers;
    CollectHandlers(*target, &IsHandler<Handler>, handlers);
    for (const Ref<Component>& ref : handlers) {
      Component* component = ref.Get();
      if (!component || !IsReceiving(*component)) continue;
      try {
        (dynamic_cast<Handler&>(*component).*function)(eventData);
      } catch (...) {
        ReportHandlerException();
      }
    }
    return !handlers.empty();
  }
  // Delivers to the nearest object, from root up through its ancestors, that has such a handler; returns it, or
  // null when none had one.
  template <class Handler, class Data, class Arg>
    requires std::derived_from<Arg, Data>
  static VornEngine::SceneObject* ExecuteHierarchy(VornEngine::SceneObject* root, Arg& eventData,
                                                   void (Handler::*function)(Data&)) {
    std::vector<Ref<VornEngine::SceneObject>> chain;
    CollectChain(root, chain);
    for (const Ref<VornEngine::SceneObject>& object : chain) {
      if (VornEngine::SceneObject* alive = object.Get(); alive && Execute(alive, eventData, function)) return alive;
    }
    return nullptr;
  }

  // ---- Queries ----
  template <class Handler>
  static bool CanHandle(const VornEngine::SceneObject* object) {
    return object && HasHandler(*object, &IsHandler<Handler>);
  }
  // The object itself or its nearest ancestor that can handle the event; null when none can.
  template <class Handler>
  static VornEngine::SceneObject* GetEventHandler(VornEngine::SceneObject* root) {
    return FindHandlerUpwards(root, &IsHandler<Handler>);
  }

 private:
  using HandlerTest = bool (*)(const Component&);
  template <class Handler>
  static bool IsHandler(const Component& component) {
    return dynamic_cast<const Handler*>(&component) != nullptr;
  }
  static bool IsReceiving(const Component& component);
  static void CollectHandlers(const VornEngine::SceneObject& target, HandlerTest test,
                              std::vector<Ref<Component>>& handlers);
  static bool HasHandler(const VornEngine::SceneObject& target, HandlerTest test);
  static VornEngine::SceneObject* FindHandlerUpwards(VornEngine::SceneObject* root, HandlerTest test);
  static void CollectChain(VornEngine::SceneObject* root, std::vector<Ref<VornEngine::SceneObject>>& chain);
  static void ReportHandlerException();
};

}  // namespace VornEngine::UI
