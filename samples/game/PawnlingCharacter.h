#pragma once
// One character moved by physics: a ground check, turning, jumping, extra gravity in the air, crouching under low
// ceilings, and the animator parameters its animation runs on. Its object carries a rigid body, a capsule collider
// and an animator; the user control calls Move once a fixed step, so the frame time there is the fixed step.
//
// The extra turn multiplies the turn amount, in radians, by a turn speed in degrees per second and applies the
// product as degrees: the characters of this level are tuned to that mix, so it is kept.
//
// The ground ray skips triggers, and in the air it is short only while the body rises: the platform's contacts leave
// a body resting on a floor at exactly no vertical speed, so a character whose ray missed for a step at rest (over a
// crack) must find its floor again at once (PawnlingCharacter.cpp).
//
// The headroom casts start inside the character's own capsule and on its floor, both of which a sphere cast reports
// at once: they skip the layer of the character's object (the level keeps its characters on a layer of their own,
// PawnlingLevel.h) and count only what they meet above their start.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/IAnimatorCallbacks.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Arbelt::Pawnling {

class PawnlingCharacter : public VornEngine::ScriptBehaviour, public VornEngine::IAnimatorCallbacks {
 public:
  // ---- Settings ----
  float m_MovingTurnSpeed = 360;
  float m_StationaryTurnSpeed = 180;
  float m_JumpPower = 12;
  float m_GravityMultiplier = 2;  // the editor offers 1 to 4
  float m_RunCycleLegOffset = 0.2f;
  float m_MoveSpeedMultiplier = 1;
  float m_AnimSpeedMultiplier = 1;
  float m_GroundCheckDistance = 0.1f;  // changes during jumps
  // Whether the character moves at all (its "Enabled" setting; off, only the animator follows). The game switches
  // it; the behaviour's own enabled switch is apart from it.
  bool m_Enabled = false;
  bool MovementEnabled() const { return m_Enabled; }
  void SetMovementEnabled(bool enabled) { m_Enabled = enabled; }

  // One movement step: move in world space, of length up to 1 (longer is normalised).
  void Move(VornEngine::Vector3 move, bool crouch, bool jump);

  // ---- State, for the game and its tests ----
  bool IsGrounded() const { return m_IsGrounded; }
  bool IsCrouching() const { return m_Crouching; }
  float TurnAmount() const { return m_TurnAmount; }
  float ForwardAmount() const { return m_ForwardAmount; }
  const VornEngine::Vector3& GroundNormal() const { return m_GroundNormal; }

 protected:
  void OnCreate() override;
  void OnAnimatorMove() override;

 private:
  void OnFirstFrame() override;
  void CheckGroundStatus();
  void ApplyExtraTurnRotation();
  void HandleGroundedMovement(bool crouch, bool jump);
  void HandleAirborneMovement();
  void ScaleCapsuleForCrouching(bool crouch);
  void PreventStandingInLowHeadroom();
  // The upward sphere cast of both crouch tests: true when something is over the character's head.
  bool HeadroomBlocked() const;
  void UpdateAnimator(const VornEngine::Vector3& move);

  static constexpr float k_Half = 0.5f;

  VornEngine::Ref<VornEngine::Rigidbody> m_Rigidbody;
  VornEngine::Ref<VornEngine::Animator> m_Animator;
  VornEngine::Ref<VornEngine::CapsuleCollider> m_Capsule;
  bool m_IsGrounded = false;
  float m_OrigGroundCheckDistance = 0.1f;
  float m_TurnAmount = 0;
  float m_ForwardAmount = 0;
  VornEngine::Vector3 m_GroundNormal{0, 1, 0};
  float m_CapsuleHeight = 0;
  VornEngine::Vector3 m_CapsuleCenter;
  bool m_Crouching = false;
};

}  // namespace Arbelt::Pawnling
