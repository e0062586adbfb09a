#pragma once
// Enters the view-model and view bases, their bindable members and the view's events in the type registry. Called by
// the start-up routine after the inspector's registrations.

namespace Arbelt::DaRevadi::ViewModels {

void RegisterViewModelsTypes();

}  // namespace Arbelt::DaRevadi::ViewModels
