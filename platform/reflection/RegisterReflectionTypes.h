#pragma once

namespace Reflection {

// The registry's own start: the engine's types, then the built-in types and the engine types' members
// (RegisterBuiltinTypes, RegisterEngineMembers). Every library above calls it before registering its own types;
// calling it again does nothing.
void RegisterReflectionTypes();

}  // namespace Reflection
