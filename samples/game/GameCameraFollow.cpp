/*
 * Turns and raises the camera by a damped share of what is left to the target's yaw and height,
 * then places it at that yaw and distance and aims it at the target.
 */
#include "samples/game/GameCameraFollow.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"

namespace Arbelt::Pawnling {

using VornEngine::Mathf;
using VornEngine::Quaternion;
using VornEngine::Vector3;

void GameCameraFollow::OnLateUpdate() {
  if (m_target) Follow();
}

void GameCameraFollow::Follow() {
  VornEngine::Transform* followed = m_target.Get();
  if (!followed) return;
  const float dt = VornEngine::Time::FrameDuration();
  // Clamped so that a long frame can't overshoot the target.
  const float t1 = Mathf::Clamp01(rotationDamping * dt);
  const float t2 = Mathf::Clamp01(heightDamping * dt);
  VornEngine::Transform* camera = Transform();
  const float wantedYaw = followed->EulerAngles().y;
  const float wantedHeight = followed->Position().y + height;
  const float currentYaw = camera->EulerAngles().y;
  const float currentHeight = camera->Position().y;
  float difference = Mathf::Repeat(wantedYaw - currentYaw, 360.0f);
  // The shorter way round: from yaw 350 to 10, -340 repeats to 20 and stays; from 10 to 350, 340
  // becomes -20.
  if (difference > 180.0f) difference -= 360.0f;
  const float yaw = currentYaw + difference * t1;
  const float newHeight = currentHeight + (wantedHeight - currentHeight) * t2;
  Vector3 position = followed->Position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward * distance;
  position.y = newHeight;
  camera->SetPosition(position);
  camera->LookAt(followed->Position());
}

}  // namespace Arbelt::Pawnling
