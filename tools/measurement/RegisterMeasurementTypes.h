#pragma once

namespace Arbelt::DaRevadi {

// Registers the measuring tools' types. Starts the libraries it links first; calling it again does nothing.
void RegisterMeasurementTypes();

}  // namespace Arbelt::DaRevadi
