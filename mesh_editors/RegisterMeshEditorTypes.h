#pragma once
// Registers the element editors' contract, base and overlays with the engine and the type registry. Starts the
// libraries it links first; calling it again does nothing.

namespace Arbelt::PlykitIntegration {
void RegisterMeshEditorTypes();
}  // namespace Arbelt::PlykitIntegration
