#pragma once
// The rigid-body step, run after each fixed step's components while Physics::AutoSimulation() is on. What it does:
// dynamic bodies take gravity, AddForce and drag into their velocity, move by it (and turn by their angular
// velocity) unless frozen, and are then pushed out of static and kinematic colliders along the least penetration,
// losing the velocity into the surface and a little of the velocity along it. What it does not do: friction or
// bounce from materials, contacts between two dynamic bodies, torques from contacts, sleeping or continuous
// detection (a body faster than its own size per step may pass through a thin collider). Bodies step in enable
// order on the main thread, so a scripted run gives the same result every time.
//
// Fixed joints hold their bodies after the bodies moved and before contacts (FixedJoint.h). After the bodies, overlaps of triggers with other colliders (one of the two on a rigid body, not both on the same)
// are found; new ones send OnTriggerEnter and ended ones OnTriggerExit (IPhysicsCallbacks) to both objects, exits
// first, each in enable order of the trigger and then of the other.

#include "platform/engine/Connection.h"

namespace VornEngine {

class Collider;
class FixedJoint;
class Rigidbody;

class Simulation {
 public:
  static void AddBody(Rigidbody& body);
  static void RemoveBody(Rigidbody& body);
  static void AddJoint(FixedJoint& joint);
  static void RemoveJoint(FixedJoint& joint);
  // The joint holds from now on its body's present placement relative to its connected body.
  static void TakePlacement(FixedJoint& joint);
  // A collider leaving the scene ends its overlaps with exit notices.
  static void EndOverlaps(Collider& collider);

 private:
  static void Subscribe();
  static void Step();
  static void Hold(FixedJoint& joint, float dt);
  static void Integrate(Rigidbody& body, float dt);
  static void ResolveContacts(Rigidbody& body, float dt);
  static void UpdateTriggers();
  static bool Touching(const Collider& a, const Collider& b);
};

}  // namespace VornEngine
