#pragma once

namespace Arbelt::DeDudaziv {

// The modelling tool's overlays and windows. Starts the libraries it links first; calling it again does nothing.
void RegisterModellingToolUITypes();

}  // namespace Arbelt::DeDudaziv
