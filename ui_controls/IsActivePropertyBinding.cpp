/*
 * Connects through a view endpoint built from the view name and adapter settings.
 */
#include "ui_controls/IsActivePropertyBinding.h"

namespace Arbelt::UIControls {

void IsActivePropertyBinding::Connect() {
  ConnectView(MakeViewEndPoint(ViewPropertyName, ViewAdapterTypeName, ViewAdapterOptions, this));
}

}  // namespace Arbelt::UIControls
