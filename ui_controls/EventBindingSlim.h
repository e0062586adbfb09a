#pragma once
// A view's UI event that runs a parameterless view-model method, without a component of its own (carried by a
// ControlBinding). Only methods registered invocable are found (::Binding::Command); any other name connects and
// does nothing, so layout data can call nothing the view model did not offer.

#include <optional>
#include <string>

#include "platform/binding/Command.h"
#include "platform/binding/EventWatcher.h"

namespace Arbelt::UIControls {

class ControlBinding;

class EventBindingSlim {
 public:
  EventBindingSlim() = default;
  EventBindingSlim(std::string viewEventName, std::string viewModelMethodName)
      : ViewModelMethodName(std::move(viewModelMethodName)), ViewEventName(std::move(viewEventName)) {}
  // A copy takes the names, never the connection.
  EventBindingSlim(const EventBindingSlim& other) : EventBindingSlim(other.ViewEventName, other.ViewModelMethodName) {}
  EventBindingSlim& operator=(const EventBindingSlim& other);
  EventBindingSlim(EventBindingSlim&&) noexcept = default;
  EventBindingSlim& operator=(EventBindingSlim&&) noexcept = default;

  // "<view-model type>.<method>".
  std::string ViewModelMethodName;
  // "<view component type>.<event>".
  std::string ViewEventName;

  void Connect(ControlBinding& parent);
  void Disconnect() { m_watcher.Dispose(); }

 private:
  ::Binding::EventWatcher m_watcher;
};

}  // namespace Arbelt::UIControls
