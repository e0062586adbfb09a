#pragma once

namespace Arbelt::DeDudaziv {

// The palette service. Starts the libraries it links first; calling it again does nothing.
void RegisterModellingToolPaletteTypes();

}  // namespace Arbelt::DeDudaziv
