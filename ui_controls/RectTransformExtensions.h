#pragma once
// Placement helpers for UI rectangles.

#include "platform/engine/Vector2.h"

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::UIControls {

class RectTransformExtensions {
 public:
  // Anchors (0, 0) to (1, 1), offsets zero: fills the parent.
  static void Stretch(VornEngine::UI::RectTransform& rect);
  // Anchors and pivot at the parent's top-left corner (0, 1), offsets zero.
  static void TopLeft(VornEngine::UI::RectTransform& rect);
  // As above, then the given anchored position and size.
  static void TopLeft(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 position, VornEngine::Vector2 size);
  // A new pivot with the rectangle left where it is on screen (the local position moves by the pivot change times
  // size, scale and rotation).
  static void SetPivot(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 pivot);
  // New anchors with the local position kept.
  static void SetAnchors(VornEngine::UI::RectTransform& rect, VornEngine::Vector2 min, VornEngine::Vector2 max);
  // Anchors, anchored position and size onto the target.
  static void CopyTo(const VornEngine::UI::RectTransform& rect, VornEngine::UI::RectTransform& target);
};

}  // namespace Arbelt::UIControls
