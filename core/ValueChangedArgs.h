#pragma once
// The arguments of a "value changed" event, for handlers of the form (sender, arguments).

#include <utility>

namespace Arbelt::QvCommon {

template <class T>
class ValueChangedArgs {
 public:
  // ---- Construction ----
  ValueChangedArgs() = default;
  ValueChangedArgs(T oldValue, T newValue) : m_oldValue(std::move(oldValue)), m_newValue(std::move(newValue)) {}

  // ---- Values ----
  const T& OldValue() const { return m_oldValue; }
  void SetOldValue(T value) { m_oldValue = std::move(value); }
  const T& NewValue() const { return m_newValue; }
  void SetNewValue(T value) { m_newValue = std::move(value); }
  // Both back to T's default, so one instance can be reused across raises.
  void Reset() {
    m_oldValue = T();
    m_newValue = T();
  }

 private:
  T m_oldValue{};
  T m_newValue{};
};

}  // namespace Arbelt::QvCommon
