/*
 * Fits the main camera's near and far clip planes to the scene by measuring how deep the corners
 * of one bounding box lie along the camera's view. Switching it on gathers the box from the
 * registered objects' renderers, keeps it in sceneBounds and fits once. From then on a late update
 * refits with that stored box, so objects added or moved later count only after SetEnabled(true)
 * is called again.
 */
#include "app/editing_screen/AutoAdjustCameraPlanes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"

namespace Tavrin {

using VornEngine::Bounds;
using VornEngine::Vector3;

namespace {

constexpr float kMinNear = 0.01f;
constexpr float kMaxFar = 9999.99f;
constexpr float kOffNear = 0.01f;
constexpr float kOffFar = 1000.0f;
// Compared with squared lengths, so it stands for a distance of 0.00001, both for an empty box and
// for a camera that has not moved.
constexpr float kSmallSqr = 1e-10f;

std::array<Vector3, 8> Corners(const Bounds& b) {
  const Vector3 c = b.center, e = b.extents;
  return {c - e,
          Vector3{c.x + e.x, c.y - e.y, c.z - e.z},
          Vector3{c.x - e.x, c.y + e.y, c.z - e.z},
          Vector3{c.x + e.x, c.y + e.y, c.z - e.z},
          Vector3{c.x - e.x, c.y - e.y, c.z + e.z},
          Vector3{c.x + e.x, c.y - e.y, c.z + e.z},
          Vector3{c.x - e.x, c.y + e.y, c.z + e.z},
          c + e};
}

}  // namespace

void AutoAdjustCameraPlanes::SetEnabled(bool enabled) {
  autoAdjustEnabled = enabled;
  VornEngine::Camera* camera = VornEngine::Camera::Main();
  if (enabled) {
    sceneBounds = CalculateSceneBounds();
    if (camera) AdjustPlanes(*camera, sceneBounds);
    return;
  }
  sceneBounds = Bounds();
  if (camera) {
    camera->SetNearClipPlane(kOffNear);
    camera->SetFarClipPlane(kOffFar);
  }
}

void AutoAdjustCameraPlanes::AdjustPlanes(VornEngine::Camera& camera, const Bounds& bounds) {
  if (bounds.Size().SqrMagnitude() < kSmallSqr) return;
  const Vector3 forward = camera.Transform()->Forward();
  const Vector3 origin = camera.Transform()->Position();
  float nearest = std::numeric_limits<float>::max(), farthest = std::numeric_limits<float>::lowest();
  for (const Vector3& corner : Corners(bounds)) {
    const float depth = Vector3::Dot(forward, corner - origin);
    nearest = std::min(nearest, depth);
    farthest = std::max(farthest, depth);
  }
  // Rounding outwards keeps the box inside the planes: depths 7.5 to 12.5 give near 7 and far 13.
  // A box wholly behind the camera, depths -3 to -1, gives near 0.01 and far 0.02, so far still
  // lies beyond near.
  const float nearPlane = std::max(std::floor(nearest), kMinNear);
  const float farPlane = std::min(std::max(std::ceil(farthest), nearPlane + 0.01f), kMaxFar);
  camera.SetNearClipPlane(nearPlane);
  camera.SetFarClipPlane(farPlane);
}

Bounds AutoAdjustCameraPlanes::CalculateSceneBounds() {
  Arbelt::QvCommon::IQvE* editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  Arbelt::QvCommon::IRuntimeObjects* objects = editor ? editor->Object() : nullptr;
  if (!objects) return Bounds();
  bool any = false;
  Bounds result;
  for (Arbelt::QvCommon::ExposeToEditor* exposed : objects->Get(false, false)) {
    auto* renderer = exposed->SceneObject()->GetComponent<VornEngine::Renderer>();
    if (!renderer) continue;
    // The first renderer's bounds replace the zero box. Growing the zero box instead would stretch
    // the result to take in the world origin.
    if (!any) result = renderer->Bounds();
    any = true;
    for (VornEngine::Renderer* child : exposed->SceneObject()->GetComponentsInChildren<VornEngine::Renderer>()) {
      result.Encapsulate(child->Bounds());
    }
    result.Encapsulate(renderer->Bounds());
  }
  return result;
}

void AutoAdjustCameraPlanes::OnLateUpdate() {
  if (!autoAdjustEnabled) return;
  const Vector3 position = Transform()->Position();
  // A camera at rest costs one comparison here and leaves its planes alone.
  if ((position - lastPosition).SqrMagnitude() < kSmallSqr) return;
  lastPosition = position;
  if (VornEngine::Camera* camera = VornEngine::Camera::Main()) AdjustPlanes(*camera, sceneBounds);
}

}  // namespace Tavrin
