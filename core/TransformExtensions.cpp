/*
 * Builds axis-aligned boxes around renderers, transformed boxes and UI rectangles, and counts a
 * transform's ancestors. CalculateBounds passes each box it uses through RendererWorldBounds,
 * which calls TransformBounds for one that looks unplaced, and merges them by their corners. No
 * state is kept between calls.
 */
#include "core/TransformExtensions.h"

#include <array>
#include <cmath>

#include "platform/graphics/Renderer.h"
#include "platform/ui/RectTransform.h"

using VornEngine::Bounds;
using VornEngine::Matrix4x4;
using VornEngine::Transform;
using VornEngine::Vector3;

namespace Arbelt::QvCommon {

Bounds TransformExtensions::RendererWorldBounds(const Transform& transform, const Bounds& rendererBounds) {
  // An empty box at (0, 0, 0) on an object at (5, 0, 0) is moved by the matrix to (5, 0, 0); an
  // empty box already at the object's position is returned as it is.
  if (rendererBounds.Size().SqrMagnitude() < 1e-10f &&
      (rendererBounds.center - transform.Position()).SqrMagnitude() >= 1e-10f)
    return TransformBounds(transform.LocalToWorldMatrix(), rendererBounds);
  return rendererBounds;
}

Bounds TransformExtensions::CalculateBounds(const Transform* transform, bool includeInactive) {
  auto* first = transform->SceneObject()->GetComponentInChildren<VornEngine::Renderer>(includeInactive);
  if (!first) return Bounds(transform->Position(), Vector3{0.5f, 0.5f, 0.5f});
  // Starting from a real box keeps the world origin out of the union.
  Bounds bounds = RendererWorldBounds(*first->Transform(), first->Bounds());
  for (auto* renderer : transform->SceneObject()->GetComponentsInChildren<VornEngine::Renderer>(true)) {
    if (renderer->SceneObject() == transform->SceneObject()) continue;  // descendants only
    Bounds box = RendererWorldBounds(*renderer->Transform(), renderer->Bounds());
    bounds.Encapsulate(box.Min());
    bounds.Encapsulate(box.Max());
  }
  if (bounds.extents.SqrMagnitude() < 1e-10f) bounds.extents = {0.5f, 0.5f, 0.5f};
  return bounds;
}

Bounds TransformExtensions::TransformBounds(const Matrix4x4& matrix, const Bounds& bounds) {
  Vector3 axes[3] = {matrix.MultiplyVector({bounds.extents.x, 0, 0}), matrix.MultiplyVector({0, bounds.extents.y, 0}),
                     matrix.MultiplyVector({0, 0, bounds.extents.z})};
  Vector3 extents;
  // Absolute values make each turned half-axis add to the size instead of cancelling. Extents (1,
  // 2, 3) turned 90 degrees about z give (0, 1, 0), (-2, 0, 0) and (0, 0, 3), so the new extents
  // are (2, 1, 3).
  for (const Vector3& axis : axes) extents += Vector3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)};
  Bounds result;
  result.center = matrix.MultiplyPoint(bounds.center);
  result.extents = extents;
  return result;
}

Bounds TransformExtensions::CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child) {
  auto* rect = dynamic_cast<const VornEngine::UI::RectTransform*>(child);
  if (!rect) return Bounds(Vector3::zero, Vector3::zero);
  std::array<Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  // Inverted infinities let the first corner set both limits.
  Vector3 min = Vector3::positiveInfinity;
  Vector3 max = Vector3::negativeInfinity;
  for (const Vector3& corner : corners) {
    Vector3 local = root->InverseTransformPoint(corner);
    min = Vector3::Min(min, local);
    max = Vector3::Max(max, local);
  }
  Bounds bounds;
  bounds.SetMinMax(min, max);
  return bounds;
}

int TransformExtensions::CalculateDepth(const Transform* transform) {
  int depth = 0;
  // Counting starts at the parent, so a grandchild of a root gets 2.
  for (const Transform* t = transform ? transform->Parent() : nullptr; t; t = t->Parent()) ++depth;
  return depth;
}

}  // namespace Arbelt::QvCommon
