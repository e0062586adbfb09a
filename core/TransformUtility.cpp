/*
 * Finds centres, world boxes and screen rectangles for transforms. Both CalculateBounds overloads
 * clear the shared s_result, let Walk go down the hierarchy while Add merges each box into it, and
 * then read the total. Because that accumulator is shared, one calculation must end before the
 * next begins, and two threads must not run them at once. The screen methods keep no state and
 * work from boxes or rectangles passed in.
 */
#include "core/TransformUtility.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/TransformExtensions.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/ui/RectTransformUtility.h"

using VornEngine::Bounds;
using VornEngine::Rect;
using VornEngine::Transform;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace Arbelt::QvCommon {

// Its initialized flag tells "no box found" apart from a real box at the origin.
TransformUtility::CalculateBoundsResult TransformUtility::s_result;

// ---- Centres ----

Vector3 TransformUtility::GetCenter(const Transform* transform) {
  VornEngine::Mesh* mesh = nullptr;
  if (auto* filter = transform->GetComponent<VornEngine::MeshFilter>()) mesh = filter->SharedMesh();
  // The skinned mesh is asked for only when the filter gave none. Mesh bounds are in local space,
  // so the centre still has to go through TransformPoint below.
  if (!mesh)
    if (auto* skinned = transform->GetComponent<VornEngine::SkinnedMeshRenderer>()) mesh = skinned->SharedMesh();
  return mesh ? transform->TransformPoint(mesh->Bounds().center) : transform->Position();
}

// Each object weighs the same whatever its size: centres at x = 0 and x = 10 give 5.
Vector3 TransformUtility::GetCommonCenter(const std::vector<Transform*>& transforms) {
  Vector3 sum;
  for (const Transform* t : transforms) sum += GetCenter(t);
  return sum / static_cast<float>(transforms.size());
}

Vector3 TransformUtility::CenterPoint(const std::vector<Vector3>& points) {
  // Guards the division by the count below.
  if (points.empty()) return Vector3::zero;
  Vector3 sum;
  for (const Vector3& p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

// ---- Bounds ----

void TransformUtility::Add(const Bounds& bounds) {
  // The first box replaces the default one; merging with it would pull the origin into the result.
  if (!s_result.initialized) {
    s_result.bounds = bounds;
    s_result.initialized = true;
    return;
  }
  s_result.bounds.Encapsulate(bounds.Min());
  s_result.bounds.Encapsulate(bounds.Max());
}

void TransformUtility::Walk(const Transform* transform, VornEngine::LayerMask layerMask, bool includeInactive) {
  VornEngine::SceneObject* object = transform->SceneObject();
  // Returning here skips the whole subtree, so a child on an accepted layer is not reached through
  // a parent on a rejected one.
  if ((!object->ActiveSelf() && !includeInactive) || !layerMask.Contains(object->Layer())) return;
  // The UI rectangle goes first: a renderer on the same object is then not consulted. Its box is
  // taken in the rectangle's own space and brought to world space by its matrix.
  if (auto* rect = dynamic_cast<const VornEngine::UI::RectTransform*>(transform)) {
    Add(TransformBounds(transform->LocalToWorldMatrix(), TransformExtensions::CalculateRelativeRectTransformBounds(rect)));
  } else if (auto* renderer = object->GetComponent<VornEngine::Renderer>();
             renderer && (renderer->Enabled() || includeInactive) && !renderer->ExcludedFromBounds()) {
    Add(TransformExtensions::RendererWorldBounds(*transform, renderer->Bounds()));
  }
  // Reached also when this object added no box, so an excluded or disabled renderer does not hide
  // its children.
  for (int i = 0; i < transform->ChildCount(); ++i) Walk(transform->GetChild(i), layerMask, includeInactive);
}

Bounds TransformUtility::CalculateBounds(const Transform* transform, VornEngine::LayerMask layerMask,
                                         bool includeInactive) {
  // The static result still holds the previous call's box until it is cleared here.
  s_result = {};
  Walk(transform, layerMask, includeInactive);
  // Without any box the result is a point at the transform, so callers can still use its centre.
  return s_result.initialized ? s_result.bounds : Bounds(transform->Position(), Vector3::zero);
}

Bounds TransformUtility::CalculateBounds(const std::vector<Transform*>& transforms, VornEngine::LayerMask layerMask,
                                         bool includeInactive) {
  s_result = {};
  Vector3 positions;
  for (const Transform* t : transforms) {
    Walk(t, layerMask, includeInactive);
    // Summed only for the fallback below, which gives a zero-size box at the mean position when no
    // object had a box.
    positions += t->Position();
  }
  if (s_result.initialized) return s_result.bounds;
  return Bounds(transforms.empty() ? Vector3::zero : positions / static_cast<float>(transforms.size()), Vector3::zero);
}

Bounds TransformUtility::TransformBounds(const VornEngine::Matrix4x4& matrix, const Bounds& bounds) {
  return TransformExtensions::TransformBounds(matrix, bounds);
}

// ---- Screen ----

Rect TransformUtility::BoundsToScreenRect(const VornEngine::Camera& camera, const Bounds& bounds) {
  Vector3 min = bounds.Min(), max = bounds.Max();
  Vector2 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  // low starts at plus and high at minus infinity, so the first projected corner sets both.
  Vector2 high = -low;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the index picks max over min on one axis: corner 5 is binary 101, giving max.x,
    // min.y, max.z.
    Vector3 world{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
    Vector3 screen = camera.WorldToScreenPoint(world);
    low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
    // The projected depth is not used. All eight corners are needed, since under a turned camera
    // any of them may be outermost.
    high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect TransformUtility::BoundsToScreenRect(const VornEngine::Camera& camera, const std::vector<Bounds>& bounds,
                                          bool frustumCheck) {
  std::array<VornEngine::Plane, 6> planes{};
  // Computed once for the whole list; without the check the planes stay unused.
  if (frustumCheck) planes = camera.CalculateFrustumPlanes();
  bool any = false;
  Rect result = Rect::zero;
  for (const Bounds& box : bounds) {
    if (frustumCheck && !VornEngine::Matrix4x4::PlanesIntersectBox(planes, box)) continue;
    Rect rect = BoundsToScreenRect(camera, box);
    // The first visible box is taken as it is, because merging with the zero rectangle would
    // stretch the result to the screen origin. If every box is culled, the zero rectangle is
    // returned.
    result = any ? Rect::MinMaxRect(std::min(result.XMin(), rect.XMin()), std::min(result.YMin(), rect.YMin()),
                                    std::max(result.XMax(), rect.XMax()), std::max(result.YMax(), rect.YMax()))
                 : rect;
    any = true;
  }
  return result;
}

bool TransformUtility::ScreenRectToLocalRectInRectangle(const VornEngine::UI::RectTransform& rect,
                                                        const Rect& screenRect, const VornEngine::Camera* camera,
                                                        Rect& localRect) {
  Vector2 first, second;
  if (VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenRect.Min(), camera, first) &&
      VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenRect.Max(), camera, second)) {
    // Both corners must convert. Local points (2, 3) and (10, 7) give position (2, 3) and size (8,
    // 4).
    localRect = Rect{first.x, first.y, second.x - first.x, second.y - first.y};
    return true;
  }
  // The output is overwritten on failure too, so a caller's earlier value does not survive.
  localRect = Rect::zero;
  return false;
}

}  // namespace Arbelt::QvCommon
