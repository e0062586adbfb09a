#pragma once
// Enters the property editors' component types by their full names and registers the editors map's built-in
// templates. Called by the start-up routine after the editor shell's registrations.

namespace Arbelt::DaRevadi {

void RegisterInspectorTypes();

}  // namespace Arbelt::DaRevadi
