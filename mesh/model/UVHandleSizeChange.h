#pragma once
// One change of the 2D UV view's resize handle (a move, a resize or a turn of the rectangle around the selected
// texture coordinates). Positions are the rectangle's lower-left corner; rotations are in degrees.

#include "platform/engine/Vector2.h"

namespace Arbelt::PlykitIntegration {

class UVHandleSizeChange {
 public:
  UVHandleSizeChange(VornEngine::Vector2 oldPosition, VornEngine::Vector2 oldSize, float oldRotation,
                     VornEngine::Vector2 newPosition, VornEngine::Vector2 newSize, float newRotation,
                     VornEngine::Vector2 rotatePoint)
      : OldPosition(oldPosition),
        OldSize(oldSize),
        OldRotation(oldRotation),
        NewPosition(newPosition),
        NewSize(newSize),
        RotatePoint(rotatePoint),
        NewRotation(newRotation) {}

  VornEngine::Vector2 OldPosition;
  VornEngine::Vector2 OldSize;
  float OldRotation;
  VornEngine::Vector2 NewPosition;
  VornEngine::Vector2 NewSize;
  VornEngine::Vector2 RotatePoint;
  float NewRotation;
};

}  // namespace Arbelt::PlykitIntegration
