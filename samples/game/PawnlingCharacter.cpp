#include "samples/game/PawnlingCharacter.h"

#include <cmath>
#include <limits>

#include "platform/engine/Mathf.h"
#include "platform/engine/Ray.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace Arbelt::Pawnling {

using VornEngine::Mathf;
using VornEngine::Physics;
using VornEngine::Time;
using VornEngine::Vector3;

void PawnlingCharacter::OnCreate() {
  m_Animator = GetComponent<VornEngine::Animator>();
  m_Rigidbody = GetComponent<VornEngine::Rigidbody>();
  m_Capsule = GetComponent<VornEngine::CapsuleCollider>();
  if (m_Capsule) {
    m_CapsuleHeight = m_Capsule->Height();
    m_CapsuleCenter = m_Capsule->Center();
  }
  if (m_Rigidbody) m_Rigidbody->SetConstraints(VornEngine::RigidbodyConstraints::FreezeRotation);
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

void PawnlingCharacter::OnFirstFrame() {
  if (m_Enabled) {
    CheckGroundStatus();
    return;
  }
  m_IsGrounded = true;
  m_GroundNormal = Vector3::up;
  if (m_Animator) m_Animator->SetApplyRootMotion(true);
}

void PawnlingCharacter::Move(Vector3 move, bool crouch, bool jump) {
  if (m_Enabled) {
    if (move.Magnitude() > 1.0f) move.Normalize();
    move = Transform()->InverseTransformDirection(move);
    CheckGroundStatus();
    if (m_GroundNormal.SqrMagnitude() >= Mathf::Epsilon) move = Vector3::ProjectOnPlane(move, m_GroundNormal);
    m_TurnAmount = std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;
    ApplyExtraTurnRotation();
    if (m_IsGrounded) {
      HandleGroundedMovement(crouch, jump);
    } else {
      HandleAirborneMovement();
    }
    ScaleCapsuleForCrouching(crouch);
    PreventStandingInLowHeadroom();
  }
  UpdateAnimator(move);
}

void PawnlingCharacter::CheckGroundStatus() {
  VornEngine::RaycastHit hit;
  const VornEngine::Ray ray{Transform()->Position() + Vector3::up * 0.1f, Vector3::down};
  // Triggers are volumes a character walks through (the ferry's passenger volume stands 1.4 over its deck): their
  // tops are no ground to stand or jump on.
  if (Physics::Raycast(ray, hit, m_GroundCheckDistance, Physics::DefaultRaycastLayers,
                       VornEngine::QueryTriggerInteraction::Ignore)) {
    m_GroundCheckDistance = m_OrigGroundCheckDistance;
    m_GroundNormal = hit.Normal();
    m_IsGrounded = true;
    if (m_Animator) m_Animator->SetApplyRootMotion(true);
    return;
  }
  m_IsGrounded = false;
  m_GroundNormal = Vector3::up;
  if (m_Animator) m_Animator->SetApplyRootMotion(false);
}

void PawnlingCharacter::ApplyExtraTurnRotation() {
  const float turnSpeed = Mathf::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
  Transform()->Rotate(Vector3::up, m_TurnAmount * turnSpeed * Time::FrameDuration());
}

void PawnlingCharacter::HandleGroundedMovement(bool crouch, bool jump) {
  if (!jump || crouch || !m_Animator || !m_Animator->GetCurrentStateInfo(0).IsName("Grounded")) return;
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
  if (m_Rigidbody) {
    const Vector3 velocity = m_Rigidbody->Velocity();
    m_Rigidbody->SetVelocity({velocity.x, m_JumpPower, velocity.z});
  }
  m_IsGrounded = false;
  m_Animator->SetApplyRootMotion(false);
  m_GroundCheckDistance = 0.1f;
}

void PawnlingCharacter::HandleAirborneMovement() {
  if (!m_Rigidbody) return;
  m_Rigidbody->AddForce(Physics::Gravity() * (m_GravityMultiplier - 1.0f));
  // The short ray is for rising only. The platform's contacts take the whole velocity into a floor, so a body
  // resting on one reads exactly 0 there, never below: waiting for a fall would keep a character that lost its
  // ground for a step at rest (the ray missed over a crack) airborne on the floor for good.
  m_GroundCheckDistance = m_Rigidbody->Velocity().y <= 0 ? m_OrigGroundCheckDistance : 0.01f;
}

bool PawnlingCharacter::HeadroomBlocked() const {
  if (!m_Rigidbody || !m_Capsule) return false;
  // A sphere cast reports what its sphere starts touching, and the first thing it touches only: started on the
  // floor, it would find the floor and never the ceiling. It starts a little above the floor instead, reaching as
  // high as before, and the floor of a slope it may still touch is no ceiling.
  constexpr float kFloorClearance = 0.02f;
  const float radius = m_Capsule->Radius() * k_Half;
  const Vector3 origin = m_Rigidbody->Transform()->Position() + Vector3::up * (radius + kFloorClearance);
  VornEngine::RaycastHit hit;
  const int everyOtherLayer = ~(1 << SceneObject()->Layer());
  return Physics::SphereCast(origin, radius, Vector3::up, hit, m_CapsuleHeight - radius - kFloorClearance,
                             everyOtherLayer, VornEngine::QueryTriggerInteraction::Ignore) &&
         hit.Point().y > origin.y;
}

void PawnlingCharacter::ScaleCapsuleForCrouching(bool crouch) {
  if (!m_Capsule) return;
  if (m_IsGrounded && crouch) {
    if (m_Crouching) return;
    m_Capsule->SetHeight(m_Capsule->Height() / 1.5f);
    m_Capsule->SetCenter(m_Capsule->Center() / 1.5f);
    m_Crouching = true;
    return;
  }
  if (HeadroomBlocked()) {
    m_Crouching = true;
    return;
  }
  m_Capsule->SetHeight(m_CapsuleHeight);
  m_Capsule->SetCenter(m_CapsuleCenter);
  m_Crouching = false;
}

void PawnlingCharacter::PreventStandingInLowHeadroom() {
  if (!m_Crouching && HeadroomBlocked()) m_Crouching = true;
}

void PawnlingCharacter::UpdateAnimator(const Vector3& move) {
  if (!m_Animator || !m_Animator->IsInitialized()) return;
  const float dt = Time::FrameDuration();
  m_Animator->SetFloat("Forward", m_ForwardAmount, 0.1f, dt);
  m_Animator->SetFloat("Turn", m_TurnAmount, 0.1f, dt);
  m_Animator->SetBool("Crouch", m_Crouching);
  m_Animator->SetBool("OnGround", m_IsGrounded);
  if (!m_IsGrounded && m_Rigidbody) m_Animator->SetFloat("Jump", m_Rigidbody->Velocity().y);
  const float cycle = m_Animator->GetCurrentStateInfo(0).normalizedTime + m_RunCycleLegOffset;
  const float runCycle = Mathf::Clamp01(cycle - std::floor(cycle));
  const float jumpLeg = (runCycle < k_Half ? 1.0f : -1.0f) * m_ForwardAmount;
  if (m_IsGrounded) m_Animator->SetFloat("JumpLeg", jumpLeg);
  m_Animator->SetSpeed(m_IsGrounded && move.Magnitude() > 0 ? m_AnimSpeedMultiplier : 1.0f);
}

void PawnlingCharacter::OnAnimatorMove() {
  const float dt = Time::FrameDuration();
  if (!m_IsGrounded || !(dt > 0) || !m_Rigidbody || m_Rigidbody->IsKinematic() || !m_Animator) return;
  const Vector3 velocity = m_Animator->DeltaPosition() * m_MoveSpeedMultiplier / dt;
  m_Rigidbody->SetVelocity({velocity.x, m_Rigidbody->Velocity().y, velocity.z});
}

}  // namespace Arbelt::Pawnling
