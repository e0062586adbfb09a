#include "mesh/CustomUVEditor.h"

#include "platform/engine/Quaternion.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;
using VornEngine::Vector3;

Vector2 CustomUVEditor::GetNewPositionBasedOnResize(Vector2 p, const UVHandleSizeChange& change) {
  const bool sameSize = change.OldSize == change.NewSize;
  const bool sameRotation = change.OldRotation == change.NewRotation;
  if (sameSize && sameRotation) return p + (change.NewPosition - change.OldPosition);
  if (!sameSize) {
    const Vector2 relative = p - change.OldPosition;
    return {change.NewPosition.x + change.NewSize.x * (relative.x / change.OldSize.x),
            change.NewPosition.y + change.NewSize.y * (relative.y / change.OldSize.y)};
  }
  const Vector3 turned = RotatePointAroundPivot({p.x, p.y, 0}, {change.RotatePoint.x, change.RotatePoint.y, 0},
                                                {0, 0, change.NewRotation});
  return {turned.x, turned.y};
}

Vector3 CustomUVEditor::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
  return VornEngine::Quaternion::Euler(angles) * (point - pivot) + pivot;
}

}  // namespace Arbelt::PlykitIntegration
