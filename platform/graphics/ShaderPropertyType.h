#pragma once
// The kind of a declared shader property, numbered as stored files and the material descriptors number it.

namespace VornEngine {

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, TexEnv = 4, Unknown = 5, Procedural = 6 };

}  // namespace VornEngine
