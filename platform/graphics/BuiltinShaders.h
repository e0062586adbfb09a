#pragma once
// The declarations of every shader the program draws with, by the names callers look them up under.

namespace VornEngine {

// Declares them all (Shader::Register); called by RegisterShadingTypes.
void RegisterBuiltinShaders();

}  // namespace VornEngine
