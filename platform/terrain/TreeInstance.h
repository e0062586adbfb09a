#pragma once
// One tree placed on a terrain: where, how large and turned, its colours, and which of the terrain's tree prototypes
// it is. Plain data.

#include "platform/engine/Color32.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

struct TreeInstance {
  Vector3 position;  // in the terrain's normalised space, 0 to 1 on each axis
  float widthScale = 0;
  float heightScale = 0;
  float rotation = 0;  // radians
  Color32 color;
  Color32 lightmapColor;
  int prototypeIndex = 0;
  // Scratch space of whoever draws the trees (a sort distance); nothing saves it.
  float temporaryDistance = 0;

  constexpr bool operator==(const TreeInstance&) const = default;
};

}  // namespace VornEngine
