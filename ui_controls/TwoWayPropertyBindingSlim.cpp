#include "ui_controls/TwoWayPropertyBindingSlim.h"

#include "ui_controls/ControlBinding.h"

namespace Arbelt::UIControls {

TwoWayPropertyBindingSlim& TwoWayPropertyBindingSlim::operator=(const TwoWayPropertyBindingSlim& other) {
  ViewPropertyName = other.ViewPropertyName;
  ViewEventName = other.ViewEventName;
  ViewModelPropertyName = other.ViewModelPropertyName;
  ViewAdapterTypeName = other.ViewAdapterTypeName;
  ViewAdapterOptions = other.ViewAdapterOptions;
  ViewModelAdapterTypeName = other.ViewModelAdapterTypeName;
  ViewModelAdapterOptions = other.ViewModelAdapterOptions;
  return *this;
}

void TwoWayPropertyBindingSlim::Connect(ControlBinding& parent) {
  m_sync.Start(parent.MakeViewModelEndPoint(ViewModelPropertyName, ViewModelAdapterTypeName, ViewModelAdapterOptions),
               parent.MakeViewEndPoint(ViewPropertyName, ViewAdapterTypeName, ViewAdapterOptions, parent.TargetControl()));
  auto [view, event] = parent.ResolveView(ViewEventName);
  m_eventWatcher = ::Binding::EventWatcher(Reflection::Value(&view), event, m_sync.FromView());
  m_sync.SyncFromViewModel();
}

void TwoWayPropertyBindingSlim::Disconnect() {
  m_sync.Dispose();
  m_eventWatcher.Dispose();
}

}  // namespace Arbelt::UIControls
