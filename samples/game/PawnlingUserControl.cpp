/*
 * Reads the jump key every frame but moves on the fixed step, with m_Jump carrying a press between
 * the two.
 */
#include "samples/game/PawnlingUserControl.h"

#include "core/Tapwell.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::Pawnling {

using QvCommon::Tapwell;
using VornEngine::KeyCode;
using VornEngine::Vector3;

void PawnlingUserControl::OnFirstFrame() {
  if (!Cam) {
    if (VornEngine::Camera* main = VornEngine::Camera::Main()) Cam = main->Transform();
  }
  m_Character = GetComponent<PawnlingCharacter>();
}

void PawnlingUserControl::OnUpdate() {
  if (!m_Jump) m_Jump = HandleInput && Tapwell::GetKey(KeyCode::Space);
}

void PawnlingUserControl::OnFixedStep() {
  const float h = HandleInput ? Tapwell::GetAxis("Horizontal") : 0.0f;
  const float v = HandleInput ? Tapwell::GetAxis("Vertical") : 0.0f;
  if (Cam) {
    const Vector3 forward = Cam->Forward();
    // Flattened and rescaled, so a camera tilted down does not slow the forward move; at 45
    // degrees the flat part is only 0.71 long.
    m_CamForward = Vector3{forward.x, 0, forward.z}.Normalized();
    m_Move = m_CamForward * v + Cam->Right() * h;
  } else {
    m_Move = Vector3::forward * v + Vector3::right * h;
  }
  if (Tapwell::GetKey(KeyCode::LeftShift)) m_Move *= 0.5f;
  if (m_Character && m_Character->Enabled()) m_Character->Move(m_Move, false, m_Jump);
  // Cleared even if no character took it, so an old press cannot fire later.
  m_Jump = false;
}

}  // namespace Arbelt::Pawnling
