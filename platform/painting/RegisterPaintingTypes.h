#pragma once
// Registers the painter's component types with the engine. Called once by the shared start-up routine, after the
// graphics and physics types.

namespace Painting {

void RegisterPaintingTypes();

}  // namespace Painting
