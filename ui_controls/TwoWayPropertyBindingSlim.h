#pragma once
// A view property kept in step with a view-model property both ways, without a component of its own (carried by a
// ControlBinding): the view follows every change notice of the view model, and each raise of the view's event
// writes the view's value back.

#include <string>

#include "platform/binding/AdapterOptions.h"
#include "platform/binding/EventWatcher.h"
#include "platform/engine/Ref.h"
#include "ui_controls/ViewModelSync.h"

namespace Arbelt::UIControls {

class ControlBinding;

class TwoWayPropertyBindingSlim {
 public:
  TwoWayPropertyBindingSlim() = default;
  // A copy takes the configuration, never the connection.
  TwoWayPropertyBindingSlim(const TwoWayPropertyBindingSlim& other) { *this = other; }
  TwoWayPropertyBindingSlim& operator=(const TwoWayPropertyBindingSlim& other);
  TwoWayPropertyBindingSlim(TwoWayPropertyBindingSlim&&) noexcept = default;
  TwoWayPropertyBindingSlim& operator=(TwoWayPropertyBindingSlim&&) noexcept = default;

  // "<view component type>.<property>".
  std::string ViewPropertyName;
  // "<view component type>.<event>": the event that announces a change of the view property, on a component of
  // the parent binding's object.
  std::string ViewEventName;
  // "<view-model type>.<property>".
  std::string ViewModelPropertyName;
  std::string ViewAdapterTypeName;
  VornEngine::Ref<::Binding::AdapterOptions> ViewAdapterOptions;
  std::string ViewModelAdapterTypeName;
  VornEngine::Ref<::Binding::AdapterOptions> ViewModelAdapterOptions;

  void Connect(ControlBinding& parent);
  void Disconnect();

 private:
  ViewModelSync m_sync;
  ::Binding::EventWatcher m_eventWatcher;
};

}  // namespace Arbelt::UIControls
