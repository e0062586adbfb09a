#pragma once
// Registers the modelling tool's contract, its modes and the material palette (a component with its x-ray switch)
// with the engine and the type registry, and the palette's record copiers. Called once by the shared start-up routine, before the editable mesh's
// registrations.

namespace Arbelt::DeDudaziv {
void RegisterModellingToolBaseTypes();
}  // namespace Arbelt::DeDudaziv
