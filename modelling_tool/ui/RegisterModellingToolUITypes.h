#pragma once

namespace Arbelt::DeDudaziv {

// The modelling tool's overlays and windows.
void RegisterModellingToolUITypes();

}  // namespace Arbelt::DeDudaziv
