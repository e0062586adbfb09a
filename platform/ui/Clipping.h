#pragma once
// Working out where masks clip: rectangles between spaces, the clip an object gets from the masks above it, and
// cutting triangles to a clip.

#include <optional>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/ui/UIVertex.h"

namespace VornEngine {
class SceneObject;
}

namespace VornEngine::UI {

class RectTransform;

class Clipping {
 public:
  // ---- Rectangles ----
  // The bounds of the rectangle's world corners in the space's local coordinates.
  static VornEngine::Rect RectIn(const RectTransform& rect, const RectTransform& space);
  // The intersection of every clipping rectangle on the object's ancestors (the object itself excluded) up to and
  // including the space's object; none when no clipper is there, or when the object is the space's own (a canvas that
  // sorts itself starts clipping afresh). Clips that do not meet give an empty rectangle.
  static std::optional<VornEngine::Rect> ClipRectFor(const VornEngine::SceneObject& object, const RectTransform& space);
  static VornEngine::Rect Intersect(const VornEngine::Rect& a, const VornEngine::Rect& b);
  static bool Overlaps(const VornEngine::Rect& a, const VornEngine::Rect& b);

  // ---- Triangles ----
  // Appends the parts of triangle (a, b, c) inside the clip to out as triangles, colour and uv interpolated.
  static void ClipTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c, const VornEngine::Rect& clip,
                           std::vector<UIVertex>& out);
};

}  // namespace VornEngine::UI
