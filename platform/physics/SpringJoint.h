#pragma once
// A joint that keeps two bodies apart as if joined by a spring. Data only.

#include "platform/physics/Joint.h"

namespace VornEngine {

class SpringJoint : public Joint {
 public:
  float Spring() const { return m_spring; }
  void SetSpring(float spring) { m_spring = spring; }
  float Damper() const { return m_damper; }
  void SetDamper(float damper) { m_damper = damper; }
  float MinDistance() const { return m_minDistance; }
  void SetMinDistance(float distance) { m_minDistance = distance; }
  float MaxDistance() const { return m_maxDistance; }
  void SetMaxDistance(float distance) { m_maxDistance = distance; }
  float Tolerance() const { return m_tolerance; }
  void SetTolerance(float tolerance) { m_tolerance = tolerance; }

 private:
  float m_spring = 10.0f;
  float m_damper = 0.2f;
  float m_minDistance = 0.0f;
  float m_maxDistance = 0.0f;
  float m_tolerance = 0.025f;
};

}  // namespace VornEngine
