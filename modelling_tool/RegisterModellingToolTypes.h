#pragma once

namespace Arbelt::DeDudaziv {

// The modelling tool as its contract, and the editor extensions that create it and repair duplicated meshes. Starts
// the libraries it links first; calling it again does nothing.
void RegisterModellingToolTypes();

}  // namespace Arbelt::DeDudaziv
