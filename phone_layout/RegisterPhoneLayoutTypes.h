#pragma once
// Registers the phone layout's types. Starts the libraries it links first; calling it again does nothing.

namespace Arbelt::DaRevadi {

// The phone's menu definition lives here: menus read it once the module is among the known assemblies.
inline constexpr const char* kPhoneLayoutModule = "Arbelt.DaRevadi.PhoneLayout";

void RegisterPhoneLayoutTypes();

}  // namespace Arbelt::DaRevadi
