#pragma once
// Registers the editable mesh's components and records with the engine and the type registry. Starts the libraries it
// links first; calling it again does nothing.

namespace Arbelt::PlykitIntegration {
void RegisterMeshTypes();
}  // namespace Arbelt::PlykitIntegration
