#pragma once
// Calls back on each raise of a registered event of the target (found by name on its run-time type and bases),
// ignoring the event's arguments. Holds only its subscription: disposing it after the target died does nothing.

#include <functional>
#include <string>

#include "platform/engine/Connection.h"
#include "platform/reflection/Value.h"

namespace Binding {

class EventWatcher {
 public:
  EventWatcher() = default;
  // No such event throws BindingException (InvalidEvent).
  EventWatcher(const Reflection::Value& target, std::string eventName, std::function<void()> callback);
  EventWatcher(EventWatcher&&) noexcept = default;
  EventWatcher& operator=(EventWatcher&&) noexcept = default;

  void Dispose() { m_subscription.Reset(); }

 private:
  VornEngine::ScopedConnection m_subscription;
};

}  // namespace Binding
