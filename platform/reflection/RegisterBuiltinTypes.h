#pragma once

namespace Reflection {

// Registers the built-in types (bool, the integer types, float, double, string, "object"), the attribute base and
// the engine's attribute records, "List<T>" with the arrays and lists of the built-ins, and the engine math value
// types with their fields; then mirrors the engine's type table. Called by the start-up routine right after
// VornEngine::RegisterEngineTypes(); calling it again changes nothing.
void RegisterBuiltinTypes();

}  // namespace Reflection
