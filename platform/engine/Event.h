#pragma once
// Event<Args...>: handlers raised synchronously, in subscription order.
//
// A raise walks the handlers as they were when it began: a handler added during a raise is not called in it, and
// one removed during a raise (itself included) is not called after its removal. Subscribing and unsubscribing are
// thread-safe, also while another thread raises; raises from several threads at once are safe too. No lock is held
// while a handler runs, so handlers may subscribe, unsubscribe, raise or destroy the event.
//
// Args may be references (Event<CancelArgs&>): a handler can then set a flag the raiser reads.
// A handler bound to an engine object or a std::shared_ptr is skipped once its object is gone, and dropped.
// Copying an Event yields an empty one: a cloned object must not inherit its original's subscribers.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Delegate.h"

namespace VornEngine {

template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  // ---- Construction ----
  Event() : m_state(std::make_shared<State>()) {}
  ~Event() { Clear(); }
  // Copies take no subscribers over, and assignment keeps the ones this event has.
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }
  // Noexcept, so containers of objects with events move them instead of copying (which would drop subscribers).
  Event(Event&& other) noexcept : m_state(std::move(other.m_state)) {}
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      Clear();
      m_state = std::move(other.m_state);
    }
    return *this;
  }

  // ---- Subscription ----
  // An empty handler is ignored and gives an empty Connection.
  Connection Subscribe(Handler handler);
  Connection Subscribe(std::function<void(Args...)> handler) {
    return Subscribe(Handler::FromLambda(std::move(handler)));
  }
  // Resolves &FreeFunction, which would otherwise convert to both of the above. A template so that captureless
  // lambdas, which convert to function pointers too, still take the std::function form.
  template <class F>
    requires std::is_same_v<F, void (*)(Args...)>
  Connection Subscribe(F handler) {
    return Subscribe(Handler(handler));
  }
  // Removes the most recently added handler equal to this one; nothing when there is none. So `Unsubscribe(h);
  // Subscribe(h);` leaves exactly one h.
  void Unsubscribe(const Handler& handler);
  // True when a handler whose target is still alive is subscribed.
  bool HasSubscribers() const;
  void Clear();

  // ---- Raising ----
  // A handler's exception stops the raise and reaches the raiser.
  void Raise(Args... args) const {
    Deliver([&](const Handler& handler) { handler(args...); });
  }
  void operator()(Args... args) const { Raise(args...); }
  // As Raise, but a handler's exception goes to onError and the remaining handlers are still called; for raisers
  // that must not let one faulty subscriber silence the others.
  void RaiseCatching(const std::function<void(std::exception_ptr)>& onError, Args... args) const {
    Deliver([&](const Handler& handler) {
      try {
        handler(args...);
      } catch (...) {
        onError(std::current_exception());
      }
    });
  }

 private:
  struct State;
  struct Slot;
  using SlotList = std::vector<std::shared_ptr<Slot>>;

  struct Slot final : ConnectionSlot {
    Slot(Handler h, std::weak_ptr<State> s) : handler(std::move(h)), owner(std::move(s)) {}
    void Disconnect() override {
      if (!connected.exchange(false)) return;
      if (std::shared_ptr<State> state = owner.lock()) state->Remove(this);
    }
    bool IsConnected() const override { return connected.load(); }

    const Handler handler;
    const std::weak_ptr<State> owner;  // weak: a slot kept alive by a raise in progress must not keep the event's
                                       // state alive, and a Connection must not either
    std::atomic<bool> connected{true};
  };

  // Lives apart from the Event so that slots and raises in progress never point into a moved or destroyed Event.
  struct State {
    // Replaced whole, never changed in place: a raise walks a snapshot without holding the lock.
    std::shared_ptr<const SlotList> Snapshot() {
      std::lock_guard lock(mutex);
      return slots;
    }
    void Remove(const Slot* slot) {
      std::lock_guard lock(mutex);
      auto next = std::make_shared<SlotList>();
      next->reserve(slots->size());
      for (const auto& s : *slots)
        if (s.get() != slot) next->push_back(s);
      slots = std::move(next);
    }

    std::mutex mutex;
    std::shared_ptr<const SlotList> slots = std::make_shared<SlotList>();
  };

  template <class Call>
  void Deliver(Call&& call) const;
  // A moved-from event has no state until it is used again.
  State& EnsureState();

  std::shared_ptr<State> m_state;
};

// ---- Implementation ----

template <class... Args>
typename Event<Args...>::State& Event<Args...>::EnsureState() {
  if (!m_state) m_state = std::make_shared<State>();
  return *m_state;
}

template <class... Args>
Connection Event<Args...>::Subscribe(Handler handler) {
  if (!handler) return {};
  State& state = EnsureState();
  auto slot = std::make_shared<Slot>(std::move(handler), m_state);
  {
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<SlotList>(*state.slots);
    next->push_back(slot);
    state.slots = std::move(next);
  }
  return Connection(std::weak_ptr<ConnectionSlot>(slot));
}

template <class... Args>
void Event<Args...>::Unsubscribe(const Handler& handler) {
  if (!m_state) return;
  std::shared_ptr<Slot> found;
  {
    std::lock_guard lock(m_state->mutex);
    const SlotList& slots = *m_state->slots;
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
      if ((*it)->connected.load() && (*it)->handler == handler) {
        found = *it;
        break;
      }
    }
  }
  if (found) found->Disconnect();
}

template <class... Args>
bool Event<Args...>::HasSubscribers() const {
  if (!m_state) return false;
  for (const auto& slot : *m_state->Snapshot())
    if (slot->connected.load() && slot->handler.IsAlive()) return true;
  return false;
}

template <class... Args>
void Event<Args...>::Clear() {
  if (!m_state) return;
  std::shared_ptr<const SlotList> old;
  {
    std::lock_guard lock(m_state->mutex);
    old = std::exchange(m_state->slots, std::make_shared<SlotList>());
  }
  // Marked after the swap, so a raise still walking the old list stops calling them.
  for (const auto& slot : *old) slot->connected.store(false);
}

template <class... Args>
template <class Call>
void Event<Args...>::Deliver(Call&& call) const {
  if (!m_state) return;
  // Held locally: the event may be destroyed by one of its own handlers.
  const std::shared_ptr<const SlotList> snapshot = m_state->Snapshot();
  for (const auto& slot : *snapshot) {
    if (!slot->connected.load()) continue;
    if (!slot->handler.IsAlive()) {
      slot->Disconnect();
      continue;
    }
    call(slot->handler);
  }
}

}  // namespace VornEngine
