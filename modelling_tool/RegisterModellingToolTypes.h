#pragma once

namespace Arbelt::DeDudaziv {

// The modelling tool as its contract, and the editor extensions that create it and repair duplicated meshes.
void RegisterModellingToolTypes();

}  // namespace Arbelt::DeDudaziv
