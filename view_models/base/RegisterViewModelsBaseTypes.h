#pragma once
// Enters the shared view-model services (the inspector model) in the type registry. Called by the start-up routine
// after the editor shell's registrations.

namespace Arbelt::DaRevadi::Models {

void RegisterViewModelsBaseTypes();

}  // namespace Arbelt::DaRevadi::Models
