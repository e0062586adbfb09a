#include "ui_controls/EventBindingSlim.h"

#include "ui_controls/ControlBinding.h"

namespace Arbelt::UIControls {

EventBindingSlim& EventBindingSlim::operator=(const EventBindingSlim& other) {
  ViewModelMethodName = other.ViewModelMethodName;
  ViewEventName = other.ViewEventName;
  return *this;
}

void EventBindingSlim::Connect(ControlBinding& parent) {
  auto [viewModel, method] = parent.ResolveViewModel(ViewModelMethodName);
  const std::optional<::Binding::Command> command = ::Binding::Command::Find(viewModel, method);
  auto [view, event] = parent.ResolveView(ViewEventName);
  m_watcher = ::Binding::EventWatcher(Reflection::Value(&view), event, [command] {
    if (command) command->Execute();
  });
}

}  // namespace Arbelt::UIControls
