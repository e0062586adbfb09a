#pragma once

namespace Carvix {

// Registers the sculpting components. Starts the libraries it links first; calling it again does nothing.
void RegisterSculptingTypes();

}  // namespace Carvix
