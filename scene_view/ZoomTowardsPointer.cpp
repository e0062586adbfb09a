/*
 * Turns the pointer's ray into a rotation relative to the scene camera, in one function that keeps
 * no state.
 */
#include "scene_view/ZoomTowardsPointer.h"

#include "core/Pointer.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "scene_view/RuntimeSceneComponent.h"

namespace Arbelt::QvHandles {

VornEngine::Quaternion ZoomTowardsPointer(const RuntimeSceneComponent& component) {
  VornEngine::Camera* camera = component.Camera();
  QvCommon::RuntimeWindow* window = component.Window();
  QvCommon::Pointer* pointer = window ? window->Pointer() : nullptr;
  if (!camera || !pointer) return VornEngine::Quaternion::identity;
  // Working in camera space makes the camera's own heading drop out: a ray along its z axis
  // becomes (0, 0, 1).
  const VornEngine::Vector3 direction =
      camera->Transform()->InverseTransformDirection(pointer->Ray().Direction()).Normalized();
  return VornEngine::Quaternion::RotationBetween(VornEngine::Vector3{0, 0, 1}, direction);
}

}  // namespace Arbelt::QvHandles
