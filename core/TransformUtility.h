#pragma once
// Centres and world bounds of object subtrees (the move handles' pivot, the scene camera's focus, selection
// bounds) and their screen rectangles. Main thread only: the bounds walk shares one class-wide result.

#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::QvCommon {

class TransformUtility {
 public:
  struct CalculateBoundsResult {
    VornEngine::Bounds bounds;
    bool initialized = false;
  };

  // ---- Centres ----
  // The world centre of the object's own mesh bounds, else its position.
  static VornEngine::Vector3 GetCenter(const VornEngine::Transform* transform);
  // The mean of GetCenter; the list must not be empty.
  static VornEngine::Vector3 GetCommonCenter(const std::vector<VornEngine::Transform*>& transforms);
  // The mean; zero for none.
  static VornEngine::Vector3 CenterPoint(const std::vector<VornEngine::Vector3>& points);

  // ---- Bounds ----
  // The union of what the subtree shows (UI rectangles and renderers, never particles) on the mask's layers;
  // inactive objects and disabled renderers count only with the flag. Nothing found: a zero box at the position
  // (the mean position for several).
  static VornEngine::Bounds CalculateBounds(const VornEngine::Transform* transform, VornEngine::LayerMask layerMask,
                                            bool includeInactive);
  static VornEngine::Bounds CalculateBounds(const std::vector<VornEngine::Transform*>& transforms,
                                            VornEngine::LayerMask layerMask, bool includeInactive);
  static VornEngine::Bounds TransformBounds(const VornEngine::Matrix4x4& matrix, const VornEngine::Bounds& bounds);

  // ---- Screen ----
  // The rectangle spanned by the eight projected corners.
  static VornEngine::Rect BoundsToScreenRect(const VornEngine::Camera& camera, const VornEngine::Bounds& bounds);
  // The union; the zero rectangle for none. With frustumCheck only boxes meeting the view count.
  static VornEngine::Rect BoundsToScreenRect(const VornEngine::Camera& camera,
                                             const std::vector<VornEngine::Bounds>& bounds,
                                             bool frustumCheck = false);
  // The screen rectangle's corners in the UI rectangle's local space; false and the zero rectangle when either
  // corner misses its plane.
  static bool ScreenRectToLocalRectInRectangle(const VornEngine::UI::RectTransform& rect,
                                               const VornEngine::Rect& screenRect, const VornEngine::Camera* camera,
                                               VornEngine::Rect& localRect);

 private:
  static void Walk(const VornEngine::Transform* transform, VornEngine::LayerMask layerMask, bool includeInactive);
  static void Add(const VornEngine::Bounds& bounds);

  static CalculateBoundsResult s_result;
};

}  // namespace Arbelt::QvCommon
