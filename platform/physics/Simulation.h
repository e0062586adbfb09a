#pragma once
// The rigid-body step, run after each fixed step's components while Physics::AutoSimulation() is on. What it does:
// dynamic bodies take gravity, AddForce and drag into their velocity, move by it (and turn by their angular
// velocity) unless frozen, and are then pushed out of static and kinematic colliders along the least penetration,
// losing the velocity into the surface and a little of the velocity along it. What it does not do: friction or
// bounce from materials, contacts between two dynamic bodies, torques from contacts, sleeping or continuous
// detection (a body faster than its own size per step may pass through a thin collider). Bodies step in enable
// order on the main thread, so a scripted run gives the same result every time.

#include "platform/engine/Connection.h"

namespace VornEngine {

class Rigidbody;

class Simulation {
 public:
  static void AddBody(Rigidbody& body);
  static void RemoveBody(Rigidbody& body);

 private:
  static void Step();
  static void Integrate(Rigidbody& body, float dt);
  static void ResolveContacts(Rigidbody& body, float dt);
};

}  // namespace VornEngine
