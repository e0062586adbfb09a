/*
 * Passes connecting and disconnecting on to three optional lists of slim bindings, events first,
 * then one-way and two-way properties. Each binding receives this object when it connects, and
 * nothing when it disconnects.
 */
#include "ui_controls/ControlBinding.h"

namespace Arbelt::UIControls {

namespace {

template <class Slim>
void ForEach(std::optional<std::vector<Slim>>& bindings, const auto& action) {
  if (!bindings) return;
  // Taken by reference: Disconnect has no arguments, so it must run on the same element that was
  // connected, not on a copy.
  for (Slim& binding : *bindings) action(binding);
}

}  // namespace

ControlBinding& ControlBinding::operator=(const ControlBinding& other) {
  // Copies the lists themselves, so later edits to one object's lists don't reach the other's.
  MemberBinding::operator=(other);
  m_eventBindings = other.m_eventBindings;
  m_oneWayPropertyBindings = other.m_oneWayPropertyBindings;
  m_twoWayPropertyBindings = other.m_twoWayPropertyBindings;
  return *this;
}

void ControlBinding::Connect() {
  ForEach(m_eventBindings, [this](EventBindingSlim& binding) { binding.Connect(*this); });
  ForEach(m_oneWayPropertyBindings, [this](OneWayPropertyBindingSlim& binding) { binding.Connect(*this); });
  ForEach(m_twoWayPropertyBindings, [this](TwoWayPropertyBindingSlim& binding) { binding.Connect(*this); });
}

void ControlBinding::Disconnect() {
  ForEach(m_eventBindings, [](EventBindingSlim& binding) { binding.Disconnect(); });
  ForEach(m_oneWayPropertyBindings, [](OneWayPropertyBindingSlim& binding) { binding.Disconnect(); });
  ForEach(m_twoWayPropertyBindings, [](TwoWayPropertyBindingSlim& binding) { binding.Disconnect(); });
}

}  // namespace Arbelt::UIControls
