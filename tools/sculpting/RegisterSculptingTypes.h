#pragma once

namespace Carvix {

// Registers the sculpting components and starts the worker's shared status values afresh. Called by the start-up
// routine after the modelling tool's registration.
void RegisterSculptingTypes();

}  // namespace Carvix
