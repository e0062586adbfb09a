#pragma once
// Enters the view-model and view bases, their bindable members and the view's events in the type registry. Starts the
// libraries it links first; calling it again does nothing.

namespace Arbelt::DaRevadi::ViewModels {

void RegisterViewModelsTypes();

}  // namespace Arbelt::DaRevadi::ViewModels
