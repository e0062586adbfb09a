/*
 * Holds one component's settings behind plain getters and setters. A setter stores what it is
 * given without clamping it, checking it against other settings or telling anyone, so the order of
 * calls does not matter. Curve settings are cloned on the way in and handed out by const
 * reference, while the vector field is only referred to.
 */
#pragma once
// A force field that acts on particles, kept as data: its shape, ranges and the curves of its forces, so that saved
// scenes carry them. Nothing simulates it.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/ParticleSystemCurves.h"
#include "platform/graphics/ParticleSystemForceFieldShape.h"
#include "platform/graphics/Texture3D.h"

namespace VornEngine {

class ParticleSystemForceField : public Behaviour {
 public:
  ParticleSystemForceField() = default;

  ParticleSystemForceFieldShape Shape() const { return m_shape; }
  void SetShape(ParticleSystemForceFieldShape value) { m_shape = value; }
  // StartRange and EndRange are set apart from each other, so a caller that needs start at or
  // below end has to see to it.
  float StartRange() const { return m_startRange; }
  void SetStartRange(float value) { m_startRange = value; }
  float EndRange() const { return m_endRange; }
  void SetEndRange(float value) { m_endRange = value; }
  float Length() const { return m_length; }
  void SetLength(float value) { m_length = value; }
  float GravityFocus() const { return m_gravityFocus; }
  void SetGravityFocus(float value) { m_gravityFocus = value; }
  Vector2 RotationRandomness() const { return m_rotationRandomness; }
  void SetRotationRandomness(const Vector2& value) { m_rotationRandomness = value; }
  bool MultiplyDragByParticleSize() const { return m_multiplyDragByParticleSize; }
  void SetMultiplyDragByParticleSize(bool value) { m_multiplyDragByParticleSize = value; }
  bool MultiplyDragByParticleVelocity() const { return m_multiplyDragByParticleVelocity; }
  void SetMultiplyDragByParticleVelocity(bool value) { m_multiplyDragByParticleVelocity = value; }
  // The texture is held through a Ref, so setting it makes no copy of its contents, unlike the
  // curves below.
  Texture3D* VectorField() const { return m_vectorField.Get(); }
  void SetVectorField(Texture3D* field) { m_vectorField = field; }
  // The reference names the member itself: it shows later SetDirectionX calls and must not outlive
  // this component. Const covers the MinMaxCurve but not the AnimationCurve objects behind its
  // pointers, so editing one of those through the result changes this field. Copy the value first
  // to get independent curves.
  const MinMaxCurve& DirectionX() const { return m_directionX; }
  // Clones the three curves inside, so the caller may go on changing its own value. Passing back
  // the reference from DirectionX does nothing, as the assignment stops on itself.
  void SetDirectionX(const MinMaxCurve& curve) { m_directionX = curve; }
  const MinMaxCurve& DirectionY() const { return m_directionY; }
  void SetDirectionY(const MinMaxCurve& curve) { m_directionY = curve; }
  const MinMaxCurve& DirectionZ() const { return m_directionZ; }
  void SetDirectionZ(const MinMaxCurve& curve) { m_directionZ = curve; }
  const MinMaxCurve& Gravity() const { return m_gravity; }
  void SetGravity(const MinMaxCurve& curve) { m_gravity = curve; }
  const MinMaxCurve& RotationSpeed() const { return m_rotationSpeed; }
  void SetRotationSpeed(const MinMaxCurve& curve) { m_rotationSpeed = curve; }
  const MinMaxCurve& RotationAttraction() const { return m_rotationAttraction; }
  void SetRotationAttraction(const MinMaxCurve& curve) { m_rotationAttraction = curve; }
  const MinMaxCurve& Drag() const { return m_drag; }
  void SetDrag(const MinMaxCurve& curve) { m_drag = curve; }
  const MinMaxCurve& VectorFieldSpeed() const { return m_vectorFieldSpeed; }
  void SetVectorFieldSpeed(const MinMaxCurve& curve) { m_vectorFieldSpeed = curve; }
  const MinMaxCurve& VectorFieldAttraction() const { return m_vectorFieldAttraction; }
  void SetVectorFieldAttraction(const MinMaxCurve& curve) { m_vectorFieldAttraction = curve; }

 private:
  ParticleSystemForceFieldShape m_shape = ParticleSystemForceFieldShape::Sphere;
  float m_startRange = 0;
  float m_endRange = 0;
  float m_length = 0;
  float m_gravityFocus = 0;
  Vector2 m_rotationRandomness;
  bool m_multiplyDragByParticleSize = false;
  bool m_multiplyDragByParticleVelocity = false;
  Ref<Texture3D> m_vectorField;
  MinMaxCurve m_directionX;
  MinMaxCurve m_directionY;
  MinMaxCurve m_directionZ;
  MinMaxCurve m_gravity;
  MinMaxCurve m_rotationSpeed;
  MinMaxCurve m_rotationAttraction;
  MinMaxCurve m_drag;
  MinMaxCurve m_vectorFieldSpeed;
  MinMaxCurve m_vectorFieldAttraction;
};

}  // namespace VornEngine
