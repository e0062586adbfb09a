#pragma once

namespace Tavrin {

// Registers the 3D text writers, their motion add-on and the font asset. Starts the libraries it links first; calling
// it again does nothing.
void RegisterGeneratorTypes();

}  // namespace Tavrin
