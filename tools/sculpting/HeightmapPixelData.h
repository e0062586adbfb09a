#pragma once
// One sample of a heightmap brush.

#include "platform/engine/Vector3.h"

namespace Carvix {

struct HeightmapPixelData {
  float lightness = 0.0f;
  VornEngine::Vector3 pos;  // x and z in -0.5 .. 0.5 across the heightmap, y = 0
};

}  // namespace Carvix
