#pragma once
// A rigid body. Colliders on the object and its descendants report it as their attached rigid body. A dynamic
// (not kinematic) body moves on each fixed step while Physics::AutoSimulation() is on: see Simulation.h for what is
// simulated. A kinematic body moves only when its transform is set, and pushes dynamic bodies out of its way.

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/physics/RigidbodyInterpolation.h"

namespace VornEngine {

class Rigidbody : public Component {
 public:
  float Mass() const { return m_mass; }
  void SetMass(float mass) { m_mass = mass; }
  float Drag() const { return m_drag; }
  void SetDrag(float drag) { m_drag = drag; }
  float AngularDrag() const { return m_angularDrag; }
  void SetAngularDrag(float angularDrag) { m_angularDrag = angularDrag; }
  bool UseGravity() const { return m_useGravity; }
  void SetUseGravity(bool useGravity) { m_useGravity = useGravity; }
  bool IsKinematic() const { return m_isKinematic; }
  void SetIsKinematic(bool isKinematic) { m_isKinematic = isKinematic; }
  RigidbodyInterpolation Interpolation() const { return m_interpolation; }
  void SetInterpolation(RigidbodyInterpolation interpolation) { m_interpolation = interpolation; }
  VornEngine::CollisionDetectionMode CollisionDetectionMode() const { return m_collisionDetectionMode; }
  void SetCollisionDetectionMode(VornEngine::CollisionDetectionMode mode) { m_collisionDetectionMode = mode; }

  // ---- Motion ----
  // The live velocities, which saved scenes carry too. A non-finite result of a step stops the body instead.
  const Vector3& Velocity() const { return m_stored.velocity; }
  void SetVelocity(const Vector3& velocity) { m_stored.velocity = velocity; }
  const Vector3& AngularVelocity() const { return m_stored.angularVelocity; }
  void SetAngularVelocity(const Vector3& velocity) { m_stored.angularVelocity = velocity; }
  // Taken by the next fixed step (all at once for an impulse or a velocity change); a force is divided by the mass.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  // ---- Stored settings ----
  // Kept so that saved scenes carry them. Its position and rotation are its own stored values, not its
  // transform's, which the simulation moves; the rotation freeze and the constraints hold in the simulation.
  float MaxDepenetrationVelocity() const { return m_stored.maxDepenetrationVelocity; }
  void SetMaxDepenetrationVelocity(float velocity) { m_stored.maxDepenetrationVelocity = velocity; }
  bool FreezeRotation() const { return m_stored.freezeRotation; }
  void SetFreezeRotation(bool freeze) { m_stored.freezeRotation = freeze; }
  RigidbodyConstraints Constraints() const { return m_stored.constraints; }
  void SetConstraints(RigidbodyConstraints constraints) { m_stored.constraints = constraints; }
  const Vector3& CenterOfMass() const { return m_stored.centerOfMass; }
  void SetCenterOfMass(const Vector3& center) { m_stored.centerOfMass = center; }
  bool DetectCollisions() const { return m_stored.detectCollisions; }
  void SetDetectCollisions(bool detect) { m_stored.detectCollisions = detect; }
  const Vector3& Position() const { return m_stored.position; }
  void SetPosition(const Vector3& position) { m_stored.position = position; }
  const Quaternion& Rotation() const { return m_stored.rotation; }
  void SetRotation(const Quaternion& rotation) { m_stored.rotation = rotation; }
  int SolverIterations() const { return m_stored.solverIterations; }
  void SetSolverIterations(int iterations) { m_stored.solverIterations = iterations; }
  float SleepThreshold() const { return m_stored.sleepThreshold; }
  void SetSleepThreshold(float threshold) { m_stored.sleepThreshold = threshold; }
  float MaxAngularVelocity() const { return m_stored.maxAngularVelocity; }
  void SetMaxAngularVelocity(float velocity) { m_stored.maxAngularVelocity = velocity; }
  int SolverVelocityIterations() const { return m_stored.solverVelocityIterations; }
  void SetSolverVelocityIterations(int iterations) { m_stored.solverVelocityIterations = iterations; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation;

  float m_mass = 1.0f;
  float m_drag = 0.0f;
  float m_angularDrag = 0.05f;
  bool m_useGravity = true;
  bool m_isKinematic = false;
  RigidbodyInterpolation m_interpolation = RigidbodyInterpolation::None;
  VornEngine::CollisionDetectionMode m_collisionDetectionMode = VornEngine::CollisionDetectionMode::Discrete;
  struct StoredSettings {
    Vector3 velocity;
    Vector3 angularVelocity;
    float maxDepenetrationVelocity = 1e32f;
    bool freezeRotation = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3 centerOfMass;
    bool detectCollisions = true;
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    int solverIterations = 6;
    float sleepThreshold = 0.005f;
    float maxAngularVelocity = 7.0f;
    int solverVelocityIterations = 1;
  } m_stored;
  // What AddForce gathered for the next step.
  Vector3 m_pendingAcceleration;
  Vector3 m_pendingVelocityChange;
  bool m_warnedNonFinite = false;
};

}  // namespace VornEngine
