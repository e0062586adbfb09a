#pragma once

namespace Arbelt::DeDudaziv {

// The palette service.
void RegisterModellingToolPaletteTypes();

}  // namespace Arbelt::DeDudaziv
