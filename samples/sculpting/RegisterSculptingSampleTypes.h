#pragma once

namespace Carvix::Examples {

// Registers the sculpting sample components (module "Samples.Sculpting"). Starts the sculpting package first;
// calling it again does nothing.
void RegisterSculptingSampleTypes();

}  // namespace Carvix::Examples
