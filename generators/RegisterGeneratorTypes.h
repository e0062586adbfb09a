#pragma once

namespace Tavrin {

// Registers the 3D text writer and its font asset; run by the start-up routine after the core's registrations.
void RegisterGeneratorTypes();

}  // namespace Tavrin
