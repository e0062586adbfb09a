#pragma once
// Enters the UV window's and the UV page's component types by their full names. Starts the libraries it links first;
// calling it again does nothing.

namespace Arbelt::PlykitIntegration {

void RegisterMeshUVWindowTypes();

}  // namespace Arbelt::PlykitIntegration
