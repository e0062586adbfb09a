#pragma once
// Registers the editable mesh's components and records with the engine and the type registry. Called once by the
// shared start-up routine, after the editor shell's registrations.

namespace Arbelt::PlykitIntegration {
void RegisterMeshTypes();
}  // namespace Arbelt::PlykitIntegration
