#pragma once
// Registers the modelling tool's contract, its modes and the material palette (a component with its x-ray switch)
// with the engine and the type registry, and the palette's record copiers. Starts the libraries it links first;
// calling it again does nothing.

namespace Arbelt::DeDudaziv {
void RegisterModellingToolBaseTypes();
}  // namespace Arbelt::DeDudaziv
