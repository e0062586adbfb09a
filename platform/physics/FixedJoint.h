#pragma once
// A joint that holds its body in the placement relative to the connected body (or to the world when none) that it
// had when the two were joined: when the joint was enabled or its connected body set, not at the next fixed step,
// since a connected body moved by its animator moves after the components' updates that joined it. Each step the
// body is set to that placement and to the connected body's velocity; the force this took (mass times the velocity
// change over the step) above BreakForce breaks the joint: OnJointBreak(force) goes to the object's
// IPhysicsCallbacks and the joint is destroyed at the frame's end. An infinite BreakForce never breaks. The anchors
// and BreakTorque are stored only.

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Joint.h"

namespace VornEngine {

class FixedJoint : public Joint {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnConnectedBodyChanged() override;

 private:
  friend class Simulation;
  Vector3 m_relativePosition;
  Quaternion m_relativeRotation = Quaternion::identity;
  Vector3 m_lastConnectedPosition;  // for the velocity of a connected body that is not simulated
};

}  // namespace VornEngine
