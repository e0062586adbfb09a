/*
 * Reads and writes a rectangle transform one axis at a time, choosing for each axis the values
 * that suit its anchors. The position and size calls read the anchors afresh and pass them through
 * Approximately, so a getter and its setter take the same branch as long as the anchors stay put
 * between them. Angles and scale need no such choice and go through a temporary
 * TransformPropertyConverter.
 */
#include "inspector/RectTransformPropertyConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Arbelt::DaRevadi {

using VornEngine::Vector2;
using VornEngine::Vector3;

bool RectTransformPropertyConverter::Approximately(float a, float b) {
  // The build never flushes denormals, so the smallest step is the smallest denormal.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  // The comparison is strict, so the denormal floor is what lets 0 and 0 meet. Anchors 0.5 and
  // 0.5000002 meet, the tolerance being about 5e-7; 0.5 and 0.501 do not.
  return std::fabs(b - a) < tolerance;
}

Vector3 RectTransformPropertyConverter::Pos() const {
  const VornEngine::UI::RectTransform* rect = RectTransform();
  if (!rect) return {};
  const Vector2 min = rect->AnchorMin();
  const Vector2 max = rect->AnchorMax();
  const float x = Approximately(min.x, max.x) ? rect->AnchoredPosition().x : rect->OffsetMin().x;
  // A top edge 10 below its anchor has OffsetMax.y -10 and reads as 10.
  const float y = Approximately(min.y, max.y) ? rect->AnchoredPosition().y : -rect->OffsetMax().y;
  return {x, y, rect->LocalPosition().z};
}

// The anchors are read once, before any write, so each axis is judged as it stood.
void RectTransformPropertyConverter::SetPos(const Vector3& value) {
  VornEngine::UI::RectTransform* rect = RectTransform();
  if (!rect) return;
  const Vector2 min = rect->AnchorMin();
  const Vector2 max = rect->AnchorMax();
  if (Approximately(min.x, max.x)) {
    rect->SetAnchoredPosition({value.x, rect->AnchoredPosition().y});
  } else {
    rect->SetOffsetMin({value.x, rect->OffsetMin().y});
  }
  if (Approximately(min.y, max.y)) {
    // Takes x back from the rectangle, so an x written just above survives.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, value.y});
  } else {
    rect->SetOffsetMax({rect->OffsetMax().x, -value.y});
  }
  // Read after the writes above; a copy taken earlier would put the old x and y back.
  const Vector3 local = rect->LocalPosition();
  rect->SetLocalPosition({local.x, local.y, value.z});
}

Vector3 RectTransformPropertyConverter::Size() const {
  const VornEngine::UI::RectTransform* rect = RectTransform();
  if (!rect) return {};
  const Vector2 min = rect->AnchorMin();
  const Vector2 max = rect->AnchorMax();
  const float x = Approximately(min.x, max.x) ? rect->SizeDelta().x : -rect->OffsetMax().x;
  const float y = Approximately(min.y, max.y) ? rect->SizeDelta().y : rect->OffsetMin().y;
  return {x, y, 0};
}

void RectTransformPropertyConverter::SetSize(const Vector3& value) {
  VornEngine::UI::RectTransform* rect = RectTransform();
  if (!rect) return;
  const Vector2 min = rect->AnchorMin();
  const Vector2 max = rect->AnchorMax();
  if (Approximately(min.x, max.x)) {
    rect->SetSizeDelta({value.x, rect->SizeDelta().y});
  } else {
    // A right distance of 15 is stored as OffsetMax.x -15, which Size turns back into 15.
    rect->SetOffsetMax({-value.x, rect->OffsetMax().y});
  }
  if (Approximately(min.y, max.y)) {
    rect->SetSizeDelta({rect->SizeDelta().x, value.y});
  } else {
    rect->SetOffsetMin({rect->OffsetMin().x, value.y});
  }
}

// Rotation and scale are a transform's like any other.
TransformPropertyConverter RectTransformPropertyConverter::Placement() const {
  // Built on each call, so it follows the rectangle and exposed object currently set.
  TransformPropertyConverter placement;
  placement.SetTransform(RectTransform());
  placement.SetExposeToEditor(ExposeToEditor());
  return placement;
}

Vector3 RectTransformPropertyConverter::LocalEuler() const { return Placement().LocalEuler(); }

void RectTransformPropertyConverter::SetLocalEuler(const Vector3& value) { Placement().SetLocalEuler(value); }

Vector3 RectTransformPropertyConverter::LocalScale() const { return Placement().LocalScale(); }

void RectTransformPropertyConverter::SetLocalScale(const Vector3& value) { Placement().SetLocalScale(value); }

}  // namespace Arbelt::DaRevadi
