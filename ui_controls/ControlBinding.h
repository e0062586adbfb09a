#pragma once
// The base of every binding of one UI control: it carries slim event, one-way and two-way property bindings,
// filled in scene data or in code, and connects them in that order with itself as their parent. Each list may be
// null. TargetControl is the control they act on, given to the view end points as context.

#include <optional>
#include <vector>

#include "platform/binding/MemberBinding.h"
#include "ui_controls/EventBindingSlim.h"
#include "ui_controls/OneWayPropertyBindingSlim.h"
#include "ui_controls/TwoWayPropertyBindingSlim.h"

namespace Arbelt::UIControls {

class ControlBinding : public ::Binding::MemberBinding {
 public:
  std::optional<std::vector<EventBindingSlim>>& EventBindings() { return m_eventBindings; }
  void SetEventBindings(std::optional<std::vector<EventBindingSlim>> bindings) { m_eventBindings = std::move(bindings); }
  std::optional<std::vector<OneWayPropertyBindingSlim>>& OneWayPropertyBindings() { return m_oneWayPropertyBindings; }
  void SetOneWayPropertyBindings(std::optional<std::vector<OneWayPropertyBindingSlim>> bindings) {
    m_oneWayPropertyBindings = std::move(bindings);
  }
  std::optional<std::vector<TwoWayPropertyBindingSlim>>& TwoWayPropertyBindings() { return m_twoWayPropertyBindings; }
  void SetTwoWayPropertyBindings(std::optional<std::vector<TwoWayPropertyBindingSlim>> bindings) {
    m_twoWayPropertyBindings = std::move(bindings);
  }

  virtual VornEngine::Object* TargetControl() = 0;

 protected:
  ControlBinding() = default;
  // The configuration, never the connection.
  ControlBinding& operator=(const ControlBinding& other);
  void Connect() override;
  void Disconnect() override;

 private:
  friend class EventBindingSlim;
  friend class OneWayPropertyBindingSlim;
  friend class TwoWayPropertyBindingSlim;

  std::optional<std::vector<EventBindingSlim>> m_eventBindings;
  std::optional<std::vector<OneWayPropertyBindingSlim>> m_oneWayPropertyBindings;
  std::optional<std::vector<TwoWayPropertyBindingSlim>> m_twoWayPropertyBindings;
};

}  // namespace Arbelt::UIControls
