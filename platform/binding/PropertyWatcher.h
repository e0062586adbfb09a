#pragma once
// Calls back, inside the notice, whenever the object announces a change of the named property (exact, ordinal
// names), so a callback still reads a pulse property as true. An object without the property-change contract is
// watched by nothing. The watcher holds only its subscription: disposing it after the object died does nothing.

#include <functional>
#include <string>

#include "platform/engine/Connection.h"
#include "platform/reflection/Value.h"

namespace Binding {

class PropertyWatcher {
 public:
  PropertyWatcher() = default;
  PropertyWatcher(const Reflection::Value& object, std::string propertyName, std::function<void()> callback);
  PropertyWatcher(PropertyWatcher&&) noexcept = default;
  PropertyWatcher& operator=(PropertyWatcher&&) noexcept = default;

  void Dispose() { m_subscription.Reset(); }
  bool IsWatching() const { return m_subscription.IsConnected(); }

 private:
  VornEngine::ScopedConnection m_subscription;
};

}  // namespace Binding
