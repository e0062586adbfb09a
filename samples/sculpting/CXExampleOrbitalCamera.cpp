/*
 * Turns input into two angles and a distance, derives the wanted place from them and blends the
 * camera towards it, in the late update.
 */
#include "samples/sculpting/CXExampleOrbitalCamera.h"

#include "core/Tapwell.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"

namespace Carvix::Examples {

using Arbelt::QvCommon::Tapwell;
using VornEngine::KeyCode;
using VornEngine::Mathf;
using VornEngine::Quaternion;
using VornEngine::Vector3;

// With limits -35 and 80, 400 wraps to 40 and stays there, while 85 is cut to 80.
float CXExampleOrbitalCamera::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Mathf::Clamp(angle, min, max);
}

void CXExampleOrbitalCamera::OnLateUpdate() {
  if (!orbitalTarget || !mainCamera) return;
  if (!useInputToMove || Tapwell::GetMouseButton(MoveInput)) {
    x += Tapwell::GetAxis("Mouse X") * xSpeed * distance * 0.02f;
    y -= Tapwell::GetAxis("Mouse Y") * ySpeed * 0.02f;
  }
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  const Quaternion rotation = Quaternion::Euler(y, x, 0);
  if (!Tapwell::GetKey(KeyCode::LeftControl) && !Tapwell::GetKey(KeyCode::LeftAlt) && !Tapwell::GetKey(KeyCode::R)) {
    distance = Mathf::Clamp(distance - 5.0f * Tapwell::GetAxis("Mouse ScrollWheel"), distanceMin, distanceMax);
  }
  // Starts at the target and steps back by distance along the rotated view axis.
  const Vector3 wanted = orbitalTarget->Position() + rotation * Vector3{0, 0, -distance};
  // At speed 8 and a frame of 1/60 second the camera covers about 0.13 of the remaining way.
  const float blend = smoothSpeed * VornEngine::Time::FrameDuration();
  mainCamera->SetRotation(Quaternion::Lerp(mainCamera->Rotation(), rotation, blend));
  mainCamera->SetPosition(Vector3::Lerp(mainCamera->Position(), wanted, Mathf::Clamp01(blend)));
}

}  // namespace Carvix::Examples
