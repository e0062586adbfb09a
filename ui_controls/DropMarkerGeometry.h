#pragma once
// Where the drop markers of both list families stand: rows hang from their top edge, so a point's local y in a
// row runs from 0 at the top to minus the row height at the bottom.

#include <optional>

#include "platform/engine/Vector2.h"

namespace VornEngine {
class Camera;
}
namespace VornEngine::UI {
class Canvas;
class RectTransform;
}  // namespace VornEngine::UI

namespace Arbelt::UIControls {

class DropMarkerGeometry {
 public:
  // The screen point in the row's local space, through the camera when the canvas renders with one; none when
  // the point cannot be converted.
  static std::optional<VornEngine::Vector2> LocalPointInRow(const VornEngine::UI::RectTransform& row,
                                                            VornEngine::Vector2 screenPoint,
                                                            const VornEngine::UI::Canvas* canvas,
                                                            const VornEngine::Camera* camera);
  // Puts the marker on the row's top edge, or on its bottom edge (moved down by the row height times the canvas
  // scale factor).
  static void PlaceOnRow(VornEngine::UI::RectTransform& marker, const VornEngine::UI::RectTransform& row,
                         bool bottomEdge, const VornEngine::UI::Canvas* canvas);
};

}  // namespace Arbelt::UIControls
