#pragma once
// The typed property editor: reads and writes the member as a T, shows it through SetInputField, and re-reads it
// four times a second so that a change made elsewhere shows up. Each value editor converts between the member's
// boxed value and T (by default the member holds a T).

#include <limits>

#include "inspector/PropertyEditor.h"
#include "platform/engine/Time.h"

namespace Arbelt::DaRevadi {

template <class T>
class PropertyEditorOf : public PropertyEditor {
 public:
  static constexpr float ReloadInterval = 0.25f;

  // The member's value on the accessor; T's default without a binding or on a destroyed target.
  T GetValue() const {
    if (!MemberInfo() || Accessor().IsEmpty()) return T{};
    const Reflection::Value boxed = MemberInfo()->GetValue(Accessor());
    return boxed.IsEmpty() ? T{} : FromMember(boxed);
  }
  // Writes through the member's setter between the value-changing and value-changed callbacks.
  void SetValue(const T& value) {
    if (!CanWrite()) return;
    RaiseValueChanging();
    Reflection::Value accessor = Accessor();
    MemberInfo()->SetValue(accessor, ToMember(value));
    m_currentValue = value;
    RaiseValueChanged();
  }
  const T& CurrentValue() const { return m_currentValue; }

 protected:
  virtual void SetInputField(const T&) {}
  virtual T FromMember(const Reflection::Value& boxed) const { return boxed.Get<T>(); }
  virtual Reflection::Value ToMember(const T& value) const { return Reflection::Value(value); }

  void InitOverride() override { SetInputField(GetValue()); }

  void OnUpdate() override {
    const float now = VornEngine::Time::SinceStart();
    if (m_nextReload > now) return;
    m_nextReload = now + ReloadInterval;
    if (!MemberInfo() || Target().IsEmpty() || IsEditing()) return;
    const T value = GetValue();
    if (value == m_currentValue) return;
    SetLockValue(true);
    m_currentValue = value;
    SetInputField(value);
    SetLockValue(false);
  }

 private:
  T m_currentValue{};
  float m_nextReload = 0.0f;
};

}  // namespace Arbelt::DaRevadi
