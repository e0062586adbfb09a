/*
 * Holds a character to a moving deck by a joint and runs the animation that moves the deck.
 * Trigger callbacks keep track of the rider, a button sets the animators' flags, and the behavior
 * watches the ferry's animator state and locks or unlocks the ferry when it changes. The goal
 * marker is apart from this: it only sets a tag, which GameCharacter looks for.
 */
#include "samples/game/GameFerry.h"

#include <limits>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "samples/game/PawnlingCharacter.h"

namespace Arbelt::Pawnling {

using VornEngine::Animator;

void GameGoal::OnFirstFrame() { SceneObject()->SetTag(kFinishTag); }

// ---- GameFerry ----

void GameFerry::OnTriggerEnter(VornEngine::Collider& other) {
  if (other.SceneObject()->GetComponent<PawnlingCharacter>()) m_rig = other.AttachedRigidbody();
}

void GameFerry::OnTriggerExit(VornEngine::Collider& other) {
  // Another character leaving must not clear the rider who is still on board, hence the comparison
  // of bodies.
  if (other.SceneObject()->GetComponent<PawnlingCharacter>() && other.AttachedRigidbody() == m_rig.Get()) {
    m_rig = nullptr;
  }
}

// A fixed joint holds the body of its own object, never a kinematic one: on the kinematic deck it would hold
// nothing, so the passenger carries the joint, connected to the deck.
void GameFerry::Lock() {
  VornEngine::Rigidbody* passenger = m_rig.Get();
  if (!passenger) return;
  // A rider who already has this joint keeps it and only gets the infinite force back; a new joint
  // is for another body or after a break.
  if (!m_joint || m_joint->SceneObject() != passenger->SceneObject()) {
    m_joint = passenger->SceneObject()->AddComponent<VornEngine::FixedJoint>();
  }
  if (!m_joint) return;
  m_joint->SetConnectedBody(GetComponent<VornEngine::Rigidbody>());
  m_joint->SetBreakForce(std::numeric_limits<float>::infinity());
}

void GameFerry::Unlock() {
  if (m_joint) m_joint->SetBreakForce(kUnlockedBreakForce);
}

// ---- GameFerryBehavior ----

void GameFerryBehavior::OnFirstFrame() {
  m_animator = GetComponent<Animator>();
  if (!m_animator) return;
  // Remembers the starting state, so that state by itself neither locks nor unlocks; only a later
  // change does.
  m_shortNameHash = m_animator->GetCurrentStateInfo(0).shortNameHash;
  m_ferry = m_animator->GetComponent<GameFerry>();
}

void GameFerryBehavior::OnUpdate() {
  if (!m_animator) return;
  const VornEngine::AnimatorStateInfo state = m_animator->GetCurrentStateInfo(0);
  if (state.shortNameHash == m_shortNameHash) return;
  if (m_ferry) {
    if (state.IsName("IdleForward") || state.IsName("IdleBackward")) {
      m_ferry->Unlock();
    } else {
      m_ferry->Lock();
    }
  }
  m_shortNameHash = state.shortNameHash;
}

// ---- GameFerryButton ----

void GameFerryButton::OnFirstFrame() {
  // The nearest ancestor with a ferry anywhere below it wins, so the button may sit beside the
  // ferry rather than under it.
  for (VornEngine::Transform* up = Transform()->Parent(); up; up = up->Parent()) {
    if (auto* ferry = up->SceneObject()->GetComponentInChildren<GameFerry>(true)) {
      m_ferryAnimator = ferry->GetComponent<Animator>();
      break;
    }
  }
  m_buttonAnimator = GetComponent<Animator>();
  m_forwardBool = Animator::StringToHash("Forward");
  m_pushBool = Animator::StringToHash("Push");
}

void GameFerryButton::SetPressed(bool pressed) {
  if (m_ferryAnimator) m_ferryAnimator->SetBool(m_forwardBool, pressed);
  if (m_buttonAnimator) m_buttonAnimator->SetBool(m_pushBool, pressed);
}

void GameFerryButton::OnTriggerEnter(VornEngine::Collider& /*other*/) { SetPressed(true); }

void GameFerryButton::OnTriggerExit(VornEngine::Collider& /*other*/) { SetPressed(false); }

}  // namespace Arbelt::Pawnling
