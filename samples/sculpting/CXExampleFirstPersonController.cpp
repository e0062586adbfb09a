/*
 * Accumulates mouse movement into two angles each frame, rebuilds the rotation from them, then
 * moves along the view direction.
 */
#include "samples/sculpting/CXExampleFirstPersonController.h"

#include "core/Tapwell.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Carvix::Examples {

using Arbelt::QvCommon::Tapwell;
using VornEngine::Quaternion;
using VornEngine::Vector3;

void CXExampleFirstPersonController::OnUpdate() {
  rotation.x += Tapwell::GetAxis("Mouse X") * sensitivity;
  rotation.y = VornEngine::Mathf::Clamp(rotation.y + Tapwell::GetAxis("Mouse Y") * sensitivity, -yRotationLimit,
                                        yRotationLimit);
  VornEngine::Transform* own = Transform();
  own->SetLocalRotation(Quaternion::AngleAxis(rotation.x, Vector3::up) * Quaternion::AngleAxis(rotation.y, Vector3::left));
  const Vector3 move = own->TransformDirection({Tapwell::GetAxis("Horizontal"), 0, Tapwell::GetAxis("Vertical")});
  // Dropping move.y keeps the height constant, so looking steeply up or down also slows forward
  // movement. Frame time makes the speed independent of the frame rate.
  own->SetPosition(own->Position() + Vector3{move.x, 0, move.z} * (moveSpeed * VornEngine::Time::FrameDuration()));
}

}  // namespace Carvix::Examples
