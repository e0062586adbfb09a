/*
 * Keeps one view property in step with one view-model property: connecting has the owning binding
 * make both end points, starts the sync between them and then pushes the first value.
 */
#include "ui_controls/OneWayPropertyBindingSlim.h"

#include "ui_controls/ControlBinding.h"

namespace Arbelt::UIControls {

// The target's own m_sync is not touched by the assignment.
OneWayPropertyBindingSlim& OneWayPropertyBindingSlim::operator=(const OneWayPropertyBindingSlim& other) {
  ViewPropertyName = other.ViewPropertyName;
  ViewModelPropertyName = other.ViewModelPropertyName;
  ViewAdapterTypeName = other.ViewAdapterTypeName;
  ViewAdapterOptions = other.ViewAdapterOptions;
  return *this;
}

void OneWayPropertyBindingSlim::Connect(ControlBinding& parent) {
  m_sync.Start(parent.MakeViewModelEndPoint(ViewModelPropertyName, "", nullptr),
               parent.MakeViewEndPoint(ViewPropertyName, ViewAdapterTypeName, ViewAdapterOptions, parent.TargetControl()));
  m_sync.SyncFromViewModel();
}

}  // namespace Arbelt::UIControls
