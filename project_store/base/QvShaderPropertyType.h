#pragma once
// The kind of a shader property as the material records store it: the numbers are written into files.

namespace Arbelt::QvSL {

enum class QvShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, TexEnv = 4, Unknown = 5, Procedural = 6 };

}  // namespace Arbelt::QvSL
