/*
 * Fans the change notices of one object out to its watchers. The first watcher makes a router that
 * subscribes to the object; later ones find it in a table keyed by the object's address. A notice
 * looks up the routes under its property name and calls the active ones. Watchers own the router
 * and the table holds it weakly, so it ends with its last watcher.
 */
#include "platform/binding/PropertyWatcher.h"

#include <unordered_map>
#include <vector>

#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/engine/Connection.h"

namespace Binding {

namespace WatcherDetail {

struct Route {
  std::string name;
  std::function<void()> callback;
  bool active = true;
};

// The one subscription of all watchers of one object, kept while a watcher holds it.
class NoticeRouter {
 public:
  static std::shared_ptr<NoticeRouter> For(INotifyPropertyChanged& notifier) {
    std::weak_ptr<NoticeRouter>& slot = Table()[&notifier];
    std::shared_ptr<NoticeRouter> router = slot.lock();
    // A router whose subscription ended belongs to an object that died at this address.
    if (router && router->IsConnected()) return router;
    router = std::make_shared<NoticeRouter>(notifier);
    // The router owns the subscription, and the subscription owns this lambda; a shared_ptr
    // captured here would keep the router alive for good.
    std::weak_ptr<NoticeRouter> weak = router;
    router->m_subscription = notifier.PropertyChanged().Subscribe(
        [weak](INotifyPropertyChanged*, const PropertyChangedEventArgs& args) {
          // Held for the length of the notice: a callback may dispose the last watcher.
          if (std::shared_ptr<NoticeRouter> self = weak.lock()) self->Dispatch(args.PropertyName);
        });
    slot = router;
    return router;
  }

  explicit NoticeRouter(INotifyPropertyChanged& notifier) : m_notifier(&notifier) {}
  ~NoticeRouter() {
    // The table's weak_ptr to this router has already expired here. If the address was reused and
    // the slot holds a newer live router, expired() is false and that entry stays.
    auto it = Table().find(m_notifier);
    if (it != Table().end() && it->second.expired()) Table().erase(it);
  }

  bool IsConnected() const { return m_subscription.IsConnected(); }
  void Add(std::shared_ptr<Route> route) { m_routes[route->name].push_back(std::move(route)); }
  void Remove(const std::shared_ptr<Route>& route) {
    // Cleared first because a Dispatch under way walks its own copy of the list, where the flag is
    // the one sign that this route is gone.
    route->active = false;
    auto it = m_routes.find(route->name);
    if (it == m_routes.end()) return;
    std::erase(it->second, route);
    if (it->second.empty()) m_routes.erase(it);
  }

 private:
  static std::unordered_map<const INotifyPropertyChanged*, std::weak_ptr<NoticeRouter>>& Table() {
    static std::unordered_map<const INotifyPropertyChanged*, std::weak_ptr<NoticeRouter>> table;
    return table;
  }

  void Dispatch(const std::string& name) {
    auto it = m_routes.find(name);
    if (it == m_routes.end()) return;
    // The watchers as they were when the notice began; one disposed meanwhile is passed over.
    const std::vector<std::shared_ptr<Route>> routes = it->second;
    for (const std::shared_ptr<Route>& route : routes)
      if (route->active) route->callback();
  }

  const INotifyPropertyChanged* m_notifier;
  std::unordered_map<std::string, std::vector<std::shared_ptr<Route>>> m_routes;
  VornEngine::ScopedConnection m_subscription;
};

}  // namespace WatcherDetail

PropertyWatcher::PropertyWatcher(const Reflection::Value& object, std::string propertyName,
                                 std::function<void()> callback) {
  INotifyPropertyChanged* notifier = object.ReferenceAs<INotifyPropertyChanged>();
  if (!notifier) return;
  m_router = WatcherDetail::NoticeRouter::For(*notifier);
  m_route = std::make_shared<WatcherDetail::Route>(
      WatcherDetail::Route{std::move(propertyName), std::move(callback)});
  m_router->Add(m_route);
}

PropertyWatcher& PropertyWatcher::operator=(PropertyWatcher&& other) noexcept {
  if (this != &other) {
    // The router may be shared with other watchers, so dropping the pointers alone would leave the
    // old route in it, still being called.
    Dispose();
    m_router = std::move(other.m_router);
    m_route = std::move(other.m_route);
  }
  return *this;
}

// May be called twice, on a moved-from watcher or from the watcher's own callback: Dispatch's copy
// keeps the running route alive.
void PropertyWatcher::Dispose() {
  if (m_router) m_router->Remove(m_route);
  m_router.reset();
  m_route.reset();
}

bool PropertyWatcher::IsWatching() const { return m_router && m_router->IsConnected(); }

}  // namespace Binding
