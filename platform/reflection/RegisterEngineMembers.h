#pragma once

namespace Reflection {

// Registers the engine types' properties under their stored names ("name", "hideFlags", "layer", "tag",
// "enabled", "localPosition", …), readable and writable, in declaration order. Called by the start-up routine
// after RegisterBuiltinTypes(); calling it again changes nothing.
void RegisterEngineMembers();

}  // namespace Reflection
