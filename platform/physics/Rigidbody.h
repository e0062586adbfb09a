#pragma once
// A rigid body's settings. Data only: nothing is simulated. Colliders on the object and its descendants report it
// as their attached rigid body.

#include "platform/engine/Component.h"
#include "platform/physics/CollisionDetectionMode.h"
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

 private:
  float m_mass = 1.0f;
  float m_drag = 0.0f;
  float m_angularDrag = 0.05f;
  bool m_useGravity = true;
  bool m_isKinematic = false;
  RigidbodyInterpolation m_interpolation = RigidbodyInterpolation::None;
  VornEngine::CollisionDetectionMode m_collisionDetectionMode = VornEngine::CollisionDetectionMode::Discrete;
};

}  // namespace VornEngine
