#include "ui_controls/DropMarkerGeometry.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Arbelt::UIControls {

std::optional<VornEngine::Vector2> DropMarkerGeometry::LocalPointInRow(const VornEngine::UI::RectTransform& row,
                                                                       VornEngine::Vector2 screenPoint,
                                                                       const VornEngine::UI::Canvas* canvas,
                                                                       const VornEngine::Camera* camera) {
  const bool usesCamera = canvas && canvas->GetRenderMode() != VornEngine::UI::RenderMode::ScreenSpaceOverlay;
  VornEngine::Vector2 local;
  if (!VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(row, screenPoint,
                                                                                usesCamera ? camera : nullptr, local)) {
    return std::nullopt;
  }
  return local;
}

void DropMarkerGeometry::PlaceOnRow(VornEngine::UI::RectTransform& marker, const VornEngine::UI::RectTransform& row,
                                    bool bottomEdge, const VornEngine::UI::Canvas* canvas) {
  marker.SetPosition(row.Position());
  if (!bottomEdge) return;
  VornEngine::Vector3 moved = marker.LocalPosition();
  moved.y -= row.Rect().height * (canvas ? canvas->ScaleFactor() : 1.0f);
  marker.SetLocalPosition(moved);
}

}  // namespace Arbelt::UIControls
