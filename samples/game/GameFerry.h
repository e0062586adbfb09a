#pragma once
// The goal marker and the ferry: a kinematic platform its animator moves between two ends, started by a floor
// button. While it moves, a fixed joint with an infinite break force holds the character on board to the deck; at
// either end the joint is set to give way, and breaks as soon as the character moves.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Animator.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/IPhysicsCallbacks.h"
#include "platform/physics/Rigidbody.h"

namespace Arbelt::Pawnling {

// Tags its object "Finish" (a registered tag) on its first frame.
class GameGoal : public VornEngine::ScriptBehaviour {
 public:
  static constexpr const char* kFinishTag = "Finish";

 private:
  void OnFirstFrame() override;
};

class GameFerry : public VornEngine::ScriptBehaviour, public VornEngine::IPhysicsCallbacks {
 public:
  static constexpr float kUnlockedBreakForce = 0.0001f;

  void Lock();
  void Unlock();

  // The joint of the last passenger, on the passenger's object; null before the first or once it broke.
  VornEngine::FixedJoint* Joint() const { return m_joint.Get(); }
  // The rigid body of the character on board, or null.
  VornEngine::Rigidbody* Passenger() const { return m_rig.Get(); }

 protected:
  void OnTriggerEnter(VornEngine::Collider& other) override;
  void OnTriggerExit(VornEngine::Collider& other) override;

 private:
  VornEngine::Ref<VornEngine::FixedJoint> m_joint;
  VornEngine::Ref<VornEngine::Rigidbody> m_rig;
};

// On the ferry's animated object: locks the ferry whenever its state changes to a moving one, unlocks it at the ends
// ("IdleForward", "IdleBackward").
class GameFerryBehavior : public VornEngine::ScriptBehaviour {
 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  VornEngine::Ref<VornEngine::Animator> m_animator;
  VornEngine::Ref<GameFerry> m_ferry;
  int m_shortNameHash = 0;
};

// A trigger that sets the ferry's "Forward" and its own "Push" while anything stands on it.
class GameFerryButton : public VornEngine::ScriptBehaviour, public VornEngine::IPhysicsCallbacks {
 protected:
  void OnTriggerEnter(VornEngine::Collider& other) override;
  void OnTriggerExit(VornEngine::Collider& other) override;

 private:
  void OnFirstFrame() override;
  void SetPressed(bool pressed);

  VornEngine::Ref<VornEngine::Animator> m_ferryAnimator;
  VornEngine::Ref<VornEngine::Animator> m_buttonAnimator;
  int m_forwardBool = 0;
  int m_pushBool = 0;
};

}  // namespace Arbelt::Pawnling
