#pragma once
// Calls back, inside the notice, whenever the object announces a change of the named property (exact, ordinal
// names), so a callback still reads a pulse property as true. An object without the property-change contract is
// watched by nothing. Disposing a watcher after its object died does nothing.
//
// All watchers of one object share one subscription that hands each notice only to the watchers of its name, so a
// notice costs the same however many other properties of the object are watched (a view model with thousands of
// bound properties).

#include <functional>
#include <memory>
#include <string>

#include "platform/reflection/Value.h"

namespace Binding {

namespace WatcherDetail {
class NoticeRouter;
struct Route;
}  // namespace WatcherDetail

class PropertyWatcher {
 public:
  PropertyWatcher() = default;
  PropertyWatcher(const Reflection::Value& object, std::string propertyName, std::function<void()> callback);
  ~PropertyWatcher() { Dispose(); }
  PropertyWatcher(PropertyWatcher&&) noexcept = default;
  PropertyWatcher& operator=(PropertyWatcher&& other) noexcept;
  PropertyWatcher(const PropertyWatcher&) = delete;
  PropertyWatcher& operator=(const PropertyWatcher&) = delete;

  void Dispose();
  // Subscribed to a living object.
  bool IsWatching() const;

 private:
  std::shared_ptr<WatcherDetail::NoticeRouter> m_router;
  std::shared_ptr<WatcherDetail::Route> m_route;
};

}  // namespace Binding
