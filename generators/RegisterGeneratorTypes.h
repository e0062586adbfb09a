#pragma once

namespace Tavrin {

// Registers the 3D text writers, their motion add-on and the font asset; run by the start-up routine after the core's registrations.
void RegisterGeneratorTypes();

}  // namespace Tavrin
