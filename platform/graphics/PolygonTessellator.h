#pragma once
// Planar polygon tessellation over GLU's tessellator (no GL context needed), for meshes made from outlines such as
// glyphs. Two passes: the boundary of a set of possibly overlapping contours under a fill rule, then triangles over
// contours that no longer overlap.

#include <array>
#include <vector>

#include "platform/engine/Vector2.h"

namespace VornEngine {

class PolygonTessellator {
 public:
  using Contour = std::vector<Vector2>;

  // The outline of the filled region (even-odd or non-zero winding) as non-overlapping closed contours, outer ones
  // counter-clockwise and holes clockwise. Points where contours cross become new points.
  static std::vector<Contour> Boundaries(const std::vector<Contour>& contours, bool evenOdd);
  // Triangles over non-overlapping contours, as indexes into their points taken in order (the first contour's, then
  // the second's, ...). Empty when the tessellator fails or would need a point the contours do not have.
  static std::vector<std::array<int, 3>> Triangles(const std::vector<Contour>& contours);
};

}  // namespace VornEngine
