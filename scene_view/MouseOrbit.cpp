/*
 * Orbits and zooms a camera about Target on request. Orbit changes only the rotation and then
 * calls Zoom, which puts the object Distance behind the target along that new rotation.
 */
#include "scene_view/MouseOrbit.h"

#include <algorithm>

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::QvHandles {

using VornEngine::Quaternion;
using VornEngine::Vector3;

void MouseOrbit::OnCreate() { m_camera = SceneObject()->GetComponent<VornEngine::Camera>(); }

void MouseOrbit::OnFirstFrame() {
  // With a target, the distance found in the scene replaces the configured one.
  if (Target && m_camera) Distance = (Target->Position() - m_camera->Transform()->Position()).Magnitude();
}

void MouseOrbit::Zoom(float deltaZ) {
  const float d = CanZoom ? deltaZ : 0.0f;
  if (m_camera && m_camera->Orthographic()) {
    m_camera->SetOrthographicSize(std::max(m_camera->OrthographicSize() - d * m_camera->OrthographicSize(), 0.01f));
    if (ChangeOrthographicSizeOnly) return;
  }
  // Steps are proportional to the distance but never based on less than 1: with 0.1, 10 becomes 9
  // and 0.8 becomes 0.7.
  Distance = VornEngine::Mathf::Clamp(Distance - d * std::max(Distance, 1.0f), DistanceMin, DistanceMax);
  if (!Target) return;
  VornEngine::Transform* transform = SceneObject()->Transform();
  transform->SetPosition(Target->Position() + transform->Rotation() * Vector3{0, 0, -Distance});
}

void MouseOrbit::Orbit(float deltaX, float deltaY, float deltaZ) {
  if (!CanOrbit) {
    deltaX = 0;
    deltaY = 0;
  }
  if (!m_camera || (deltaX == 0 && deltaY == 0 && deltaZ == 0)) return;
  VornEngine::Transform* transform = SceneObject()->Transform();
  const Quaternion x = Quaternion::AngleAxis(deltaY * YSpeed, Vector3{1, 0, 0});
  const Quaternion y = Quaternion::AngleAxis(-deltaX * XSpeed, Vector3{0, 1, 0});
  // Equals Inverse(y) * rotation * Inverse(x): yaw about the world's up axis, pitch about the
  // camera's own right axis, so yawing adds no roll.
  transform->SetRotation(Quaternion::Inverse(x * Quaternion::Inverse(transform->Rotation()) * y));
  Zoom(deltaZ);
}

}  // namespace Arbelt::QvHandles
