#pragma once
// What a component implements to hear the physics notices of its object (found on the object's components when a
// notice is due).

namespace VornEngine {

class Collider;

class IPhysicsCallbacks {
 public:
  virtual ~IPhysicsCallbacks() = default;
  // A collider began or ended overlapping a trigger of this object, or this object's collider began or ended
  // overlapping that trigger. Checked on each fixed step; a collider disabled or destroyed ends its overlaps at once.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // A fixed joint of this object broke under the force given; the joint is destroyed at the frame's end.
  virtual void OnJointBreak(float /*breakForce*/) {}
};

}  // namespace VornEngine
