#pragma once
// Subscriptions by name to events of the toolkit's shape: an event object with AddListener(Delegate<void(A...)>)
// and RemoveListener(const Delegate<void(A...)>&). The shape is all the registry knows of them, so it names nothing of
// the toolkit. Disconnecting removes exactly the listener that was added, and does nothing once the event's owner is
// gone.

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Connection.h"
#include "platform/engine/Delegate.h"

namespace Reflection {

template <class Ev>
concept ListenerEvent = requires(Ev& event, const typename Ev::Listener& listener) {
  event.AddListener(listener);
  event.RemoveListener(listener);
};

class ListenerSlot final : public VornEngine::ConnectionSlot {
 public:
  ListenerSlot(std::function<bool()> ownerAlive) : m_ownerAlive(std::move(ownerAlive)) {}
  void Arm(std::function<void()> remove) { m_remove = std::move(remove); }
  void Disconnect() override {
    // Taken out first: dropping the remover drops the slot's copy of the listener, which may end the slot itself.
    std::function<void()> remove = std::exchange(m_remove, nullptr);
    if (remove && m_ownerAlive()) remove();
  }
  bool IsConnected() const override { return m_remove != nullptr && m_ownerAlive(); }

 private:
  std::function<bool()> m_ownerAlive;
  std::function<void()> m_remove;
};

template <class Listener>
struct ListenerTraits;
template <class... A>
struct ListenerTraits<VornEngine::Delegate<void(A...)>> {
  // The listener keeps the slot alive while it is on the event; the slot keeps a copy of the listener to remove it
  // by, which Disconnect drops again, so a disconnected subscription leaves nothing behind.
  template <class Ev>
  static VornEngine::Connection Add(Ev& event, std::function<bool()> ownerAlive,
                                    std::function<void(A...)> forward) {
    auto slot = std::make_shared<ListenerSlot>(ownerAlive);
    auto listener = VornEngine::Delegate<void(A...)>::FromLambda(
        [slot, forward = std::move(forward)](A... arguments) { forward(arguments...); });
    Ev* raw = &event;
    slot->Arm([raw, listener] { raw->RemoveListener(listener); });
    event.AddListener(listener);
    return VornEngine::Connection(std::weak_ptr<VornEngine::ConnectionSlot>(slot));
  }
};

}  // namespace Reflection
