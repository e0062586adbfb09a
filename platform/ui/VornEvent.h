#pragma once
// A UI event with stored listener calls and listeners added at run time: VornEvent<> for none, VornEvent<T...> for
// the arguments it passes (a toggle's bool, a slider's float).
//
// Invoke runs the stored calls in list order (VornEventBase), then the run-time listeners in the order they were
// added. What listeners add or remove during an Invoke does not change that Invoke. A listener that throws is logged
// and the others still run. A copy takes the stored calls over, never the run-time listeners.

#include <array>
#include <exception>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/ui/VornEventBase.h"

namespace VornEngine::UI {

template <class... T>
class VornEvent : public VornEventBase {
 public:
  using Listener = Delegate<void(T...)>;

  VornEvent() = default;
  VornEvent(const VornEvent& other) : VornEventBase(other) {}
  VornEvent& operator=(const VornEvent& other) {
    VornEventBase::operator=(other);
    return *this;
  }

  // ---- Run-time listeners ----
  // An empty delegate is ignored. The same delegate added twice runs twice.
  void AddListener(Listener listener) {
    if (listener) m_listeners.push_back(std::move(listener));
  }
  // Removes every listener equal to this one; nothing when there is none.
  void RemoveListener(const Listener& listener) { std::erase(m_listeners, listener); }
  // Run-time listeners only: the stored calls stay.
  void RemoveAllListeners() { m_listeners.clear(); }

  // ---- Raising ----
  void Invoke(T... arguments) const {
    static const std::array<std::type_index, sizeof...(T)> kParameters{std::type_index(typeid(T))...};
    InvokePersistentCalls(kParameters, [&](std::vector<Reflection::Value>& boxed) {
      boxed = {Reflection::Value(arguments)...};
    });
    if (m_listeners.empty()) return;
    // The list as it was when the raise began; a listener whose object died is passed over.
    const std::vector<Listener> listeners = m_listeners;
    for (const Listener& listener : listeners) {
      if (!listener.IsAlive()) continue;
      try {
        listener(arguments...);
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    }
  }

 private:
  std::vector<Listener> m_listeners;
};

}  // namespace VornEngine::UI
