#pragma once
// The declarations of the UI toolkit's shaders: "UI/Default" for graphics and "UI/Text" for glyphs.

namespace VornEngine {

// Declares them (Shader::Register); called with the other built-in shaders at start-up.
void RegisterBuiltinUIShaders();

}  // namespace VornEngine
