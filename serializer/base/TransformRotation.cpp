/*
 * Guards the way from a saved rotation to a live transform: a quaternion of four exact zeros has
 * no length and stands for no turn, so it is caught here.
 */
#include "serializer/base/TransformRotation.h"

#include "platform/engine/Debug.h"

namespace Arbelt::QvSL::TransformRotation {

void Set(VornEngine::Transform& transform, const VornEngine::Quaternion& rotation) {
  // All four must be zero; (0, 0, 0, 1) is the identity already and passes on as it is.
  if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 0) {
    VornEngine::Debug::LogWarning("The saved rotation of '" + transform.Name() +
                                  "' is (0, 0, 0, 0), which is no rotation; the identity is set instead");
    transform.SetLocalRotation(VornEngine::Quaternion::identity);
    return;
  }
  transform.SetLocalRotation(rotation);
}

}  // namespace Arbelt::QvSL::TransformRotation
