#pragma once
// Enters the UV window's and the UV page's component types by their full names. Called by the start-up routine
// after the inspector's and the editor shell's registrations.

namespace Arbelt::PlykitIntegration {

void RegisterMeshUVWindowTypes();

}  // namespace Arbelt::PlykitIntegration
