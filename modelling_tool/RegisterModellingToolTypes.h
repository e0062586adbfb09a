#pragma once

namespace Arbelt::DeDudaziv {

// The modelling tool component, as its contract.
void RegisterModellingToolTypes();

}  // namespace Arbelt::DeDudaziv
