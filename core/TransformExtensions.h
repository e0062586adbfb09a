#pragma once
// Bounds and depth of one object's subtree, as snapshots, grouping and UI-rectangle gizmos need them.

#include "platform/engine/Bounds.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvCommon {

class TransformExtensions {
 public:
  // ---- Bounds ----
  // The world box of every renderer in the subtree (the first one found counting inactive ones only with the
  // flag), grown to 0.5 extents when nearly empty; a box of size 0.5 at the position without renderers.
  static VornEngine::Bounds CalculateBounds(const VornEngine::Transform* transform, bool includeInactive);
  // The box around the transformed box.
  static VornEngine::Bounds TransformBounds(const VornEngine::Matrix4x4& matrix, const VornEngine::Bounds& bounds);
  // A UI rectangle's four world corners in the root's local space; any other child gives a zero box at the
  // origin.
  static VornEngine::Bounds CalculateRelativeRectTransformBounds(const VornEngine::Transform* root,
                                                                 const VornEngine::Transform* child);
  static VornEngine::Bounds CalculateRelativeRectTransformBounds(const VornEngine::Transform* transform) {
    return CalculateRelativeRectTransformBounds(transform, transform);
  }

  // ---- Tree ----
  // The number of ancestors; 0 for a root or none.
  static int CalculateDepth(const VornEngine::Transform* transform);

  // ---- Renderer boxes ----
  // A renderer's world box, read as a local box when it is empty and away from the object (a renderer that has
  // not placed its box yet).
  static VornEngine::Bounds RendererWorldBounds(const VornEngine::Transform& transform,
                                                const VornEngine::Bounds& rendererBounds);
};

}  // namespace Arbelt::QvCommon
