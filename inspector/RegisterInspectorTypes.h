#pragma once
// Enters the property editors' component types by their full names and registers the editors map's built-in
// templates. Starts the libraries it links first; calling it again does nothing.

namespace Arbelt::DaRevadi {

void RegisterInspectorTypes();

}  // namespace Arbelt::DaRevadi
