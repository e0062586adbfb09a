#pragma once
// One dab of the sphere brush into a paint canvas through a mesh's texture coordinates: the triangles whose bounds
// meet the brush's box are rasterised in texture space over the part the brush can reach, and each texel centre is
// weighed by where it lies on the surface in the brush's frame. A texel is painted once per dab.

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"

namespace Painting {

class MeshSurface;
class PaintCanvas;
class SphereBrush;

struct DabPlace {
  VornEngine::Vector3 centre;     // the hit, in world space
  VornEngine::Vector3 direction;  // of the ray, the brush frame's z
  float pressure = 1.0f;
};

// True when a texel changed; the changed block is marked on the canvas, not uploaded.
bool Dab(const SphereBrush& brush, const DabPlace& place, MeshSurface& surface,
         const VornEngine::Matrix4x4& localToWorld, PaintCanvas& canvas, bool fixSeams);

}  // namespace Painting
