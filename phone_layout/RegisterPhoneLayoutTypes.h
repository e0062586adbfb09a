#pragma once
// Registers the phone layout's types. Starts the libraries it links first; calling it again does nothing.

namespace Arbelt::DaRevadi {

void RegisterPhoneLayoutTypes();

}  // namespace Arbelt::DaRevadi
