#pragma once
// A view property that follows a view-model property, without a component of its own (carried by a
// ControlBinding): synchronised once at connection and on every change notice.

#include <string>

#include "platform/binding/AdapterOptions.h"
#include "platform/engine/Ref.h"
#include "ui_controls/ViewModelSync.h"

namespace Arbelt::UIControls {

class ControlBinding;

class OneWayPropertyBindingSlim {
 public:
  OneWayPropertyBindingSlim() = default;
  // A copy takes the configuration, never the connection.
  OneWayPropertyBindingSlim(const OneWayPropertyBindingSlim& other) { *this = other; }
  OneWayPropertyBindingSlim& operator=(const OneWayPropertyBindingSlim& other);
  OneWayPropertyBindingSlim(OneWayPropertyBindingSlim&&) noexcept = default;
  OneWayPropertyBindingSlim& operator=(OneWayPropertyBindingSlim&&) noexcept = default;

  // "<view component type>.<property>".
  std::string ViewPropertyName;
  // "<view-model type>.<property>".
  std::string ViewModelPropertyName;
  // Converts what is written into the view; empty: none.
  std::string ViewAdapterTypeName;
  VornEngine::Ref<::Binding::AdapterOptions> ViewAdapterOptions;

  void Connect(ControlBinding& parent);
  void Disconnect() { m_sync.Dispose(); }

 private:
  ViewModelSync m_sync;
};

}  // namespace Arbelt::UIControls
