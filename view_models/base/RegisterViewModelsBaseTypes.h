#pragma once
// Enters the shared view-model services (the inspector model) in the type registry. Starts the libraries it links
// first; calling it again does nothing.

namespace Arbelt::DaRevadi::Models {

void RegisterViewModelsBaseTypes();

}  // namespace Arbelt::DaRevadi::Models
