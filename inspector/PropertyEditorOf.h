#pragma once
// The typed property editor: reads and writes the member as a T over all targets, tells mixed values, shows the
// value through SetInputField, and re-reads the first target's value four times a second so that a change made
// elsewhere shows up. Each value editor converts between the member's boxed value and T (by default the member
// holds a T). (C++ cannot give a class and a template the same name, hence "Of".)

#include <cmath>
#include <limits>
#include <vector>

#include "inspector/PropertyEditor.h"
#include "platform/engine/Time.h"

namespace Arbelt::DaRevadi {

template <class T>
class PropertyEditorOf : public PropertyEditor {
 public:
  static constexpr float ReloadInterval = 0.25f;

  // ---- Reading ----
  // Index -1 reads the first pair. T's default for a target that is none or destroyed, or an accessor that is none.
  T GetValue(int index = -1) const {
    const Reflection::Value boxed = ReadMember(index < 0 ? 0 : static_cast<std::size_t>(index));
    return boxed.IsEmpty() ? T{} : FromMember(boxed);
  }
  std::vector<T> GetValues() const {
    std::vector<T> values;
    const std::size_t count = Targets().size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(GetValue(static_cast<int>(i)));
    return values;
  }
  const T& CurrentValue() const { return m_currentValue; }

  // ---- Mixed values ----
  // Whether any target's value differs from the first one's; false without targets.
  bool HasMixedValues() const {
    return HasMixedValues([this](int i) { return ReadMember(static_cast<std::size_t>(i)); },
                          [](const Reflection::Value& a, const Reflection::Value& b) { return a == b; });
  }
  template <class Read, class Equal>
  bool HasMixedValues(Read read, Equal equal) const {
    const int count = static_cast<int>(Targets().size());
    if (count == 0) return false;
    const auto first = read(0);
    for (int i = 1; i < count; ++i)
      if (!equal(first, read(i))) return true;
    return false;
  }

  // ---- Writing ----
  // Between the value-changing and value-changed callbacks; a negative index writes every accessor in order.
  // Makes no undo record: the edit protocol does.
  void SetValue(const T& value, int index = -1) {
    if (!CanWrite()) return;
    RaiseValueChanging();
    const Reflection::Value boxed = ToMember(value);
    if (index >= 0) {
      WriteMember(static_cast<std::size_t>(index), boxed);
    } else {
      for (std::size_t i = 0; i < Accessors().size(); ++i) WriteMember(i, boxed);
    }
    m_currentValue = value;
    RaiseValueChanged();
  }

  // ---- Re-reading ----
  bool IsAutoReloadEnabled() const override { return std::isfinite(m_nextReload); }
  void SetIsAutoReloadEnabled(bool value) override {
    m_nextReload = value ? VornEngine::Time::SinceStart() : std::numeric_limits<float>::infinity();
  }
  void AutoReload() {
    const float now = VornEngine::Time::SinceStart();
    if (m_nextReload > now) return;
    m_nextReload = now + ReloadInterval;
    if (!MemberInfo() || Target().IsEmpty()) return;
    Reload(false);
  }

 protected:
  virtual void SetInputField(const T&) {}
  void SetCurrentValue(const T& value) { m_currentValue = value; }
  virtual bool Equals(const T& a, const T& b) const { return a == b; }
  virtual T FromMember(const Reflection::Value& boxed) const { return boxed.Get<T>(); }
  virtual Reflection::Value ToMember(const T& value) const { return Reflection::Value(value); }

  // CurrentValue is left for the first re-read to set.
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                    const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override {
    PropertyEditor::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
    SetInputField(GetValue());
  }
  using PropertyEditor::InitOverride;

  // Only the first target's value is compared.
  void ReloadOverride(bool force) override {
    const T value = GetValue();
    if (!force && Equals(value, m_currentValue)) return;
    m_currentValue = value;
    SetInputField(value);
    RaiseReloadCallback();
  }

  void OnUpdate() final { AutoReload(); }

 private:
  T m_currentValue{};
  float m_nextReload = 0.0f;
};

}  // namespace Arbelt::DaRevadi
