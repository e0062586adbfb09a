#pragma once
// The kind of texture a texture is, or that a shader property expects. The numbers are stored with shaders.

namespace VornEngine {

enum class TextureDimension {
  Unknown = -1,
  None = 0,
  Any = 1,
  Tex2D = 2,
  Tex3D = 3,
  Cube = 4,
  Tex2DArray = 5,
  CubeArray = 6,
};

}  // namespace VornEngine
