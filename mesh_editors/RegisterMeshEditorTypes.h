#pragma once
// Registers the element editors' contract, base and overlays with the engine and the type registry. Called once by
// the shared start-up routine, after the editable mesh's registrations.

namespace Arbelt::PlykitIntegration {
void RegisterMeshEditorTypes();
}  // namespace Arbelt::PlykitIntegration
