#pragma once
// The manual UV editor's point mapping: where a texture coordinate goes when the 2D UV view's handle moves, resizes
// or turns the rectangle around the selection. The editor itself builds on this.

#include "mesh/model/UVHandleSizeChange.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::PlykitIntegration {

class CustomUVEditor {
 public:
  // Exactly one of: a move (sizes equal within a squared 1e-10 and rotations exactly equal), a rescale from the old
  // rectangle into the new one (sizes differ; no turn then), a counter-clockwise turn about the rotate point by the
  // new rotation (rotations differ), or no change.
  static VornEngine::Vector2 GetNewPositionBasedOnResize(VornEngine::Vector2 p, const UVHandleSizeChange& change);
  // The point turned about the pivot by the Euler angles in degrees; (0, 0, a) turns counter-clockwise.
  static VornEngine::Vector3 RotatePointAroundPivot(VornEngine::Vector3 point, VornEngine::Vector3 pivot,
                                                    VornEngine::Vector3 angles);
};

}  // namespace Arbelt::PlykitIntegration
