#pragma once
// Registers the painter's component types with the engine. Starts the libraries it links first; calling it again does
// nothing.

namespace Painting {

void RegisterPaintingTypes();

}  // namespace Painting
