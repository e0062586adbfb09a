#pragma once
// Box-style automatic UVs for meshes that come without any: each triangle is projected onto the axis plane it faces
// most.

#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace MeshTools {

class UvCalculator {
 public:
  // The axis pair a triangle is projected on: Up (x, z), Forward (x, y), Right (y, z).
  enum class Facing : int { Up = 0, Forward = 1, Right = 2 };

  // One UV per vertex, divided by scale. A vertex used by several triangles keeps the UV of the last one; a vertex
  // no triangle uses gets zero.
  static std::vector<VornEngine::Vector2> CalculateUVs(const std::vector<int>& triangles,
                                                       const std::vector<VornEngine::Vector3>& vertices, float scale);

 private:
  // Of right, left, forward, back, up and down, the first direction the normal points along most.
  static Facing FacingOf(const VornEngine::Vector3& normal);
};

}  // namespace MeshTools
