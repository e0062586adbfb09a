#pragma once
// One entry of a shader's property table: what the generic material descriptor lists and what a material reads
// when it has no value of its own.

#include <string>

#include "platform/engine/Vector4.h"
#include "platform/graphics/ShaderPropertyType.h"

namespace VornEngine {

struct ShaderProperty {
  std::string name;         // "_Color"
  std::string description;  // the label an inspector shows
  ShaderPropertyType type = ShaderPropertyType::Float;
  // Float and Range: the default is rangeDefault; min and max bound a Range.
  float rangeDefault = 0;
  float rangeMin = 0;
  float rangeMax = 0;
  Vector4 defaultVector;  // Color and Vector
  // A TextureDimension number: −1 unknown, 0 none, 1 any, 2 2D, 3 3D, 4 cube, 5 2D array, 6 cube array.
  int textureDimension = 0;
  std::string defaultTexture;  // TexEnv: "white", "black", "gray" or "bump"
  bool hidden = false;         // kept off inspectors (blend state the mode setting owns)
};

}  // namespace VornEngine
