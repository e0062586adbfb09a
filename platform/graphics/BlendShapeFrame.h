#pragma once
// One frame of a blend shape: its weight and per-vertex offsets, each list as long as the mesh's vertex count.
// Stored only; nothing blends here.

#include <vector>

#include "platform/engine/Vector3.h"

namespace VornEngine {

struct BlendShapeFrame {
  float weight = 0;
  std::vector<Vector3> deltaVertices;
  std::vector<Vector3> deltaNormals;   // empty when the frame has none
  std::vector<Vector3> deltaTangents;  // empty when the frame has none
};

}  // namespace VornEngine
