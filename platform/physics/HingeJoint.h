/*
 * Holds a hinge's settings as three pairs, each a switch and a value record, that are set and read
 * independently.
 */
#pragma once
// A joint that lets two bodies turn about one axis, with an optional spring, motor and limits. Data only.

#include "platform/physics/Joint.h"
#include "platform/physics/JointLimits.h"
#include "platform/physics/JointMotor.h"
#include "platform/physics/JointSpring.h"

namespace VornEngine {

class HingeJoint : public Joint {
 public:
  bool UseSpring() const { return m_useSpring; }
  void SetUseSpring(bool use) { m_useSpring = use; }
  // Returns a reference to the stored record; to change one field, copy the record, edit the copy
  // and set it back.
  const JointSpring& Spring() const { return m_spring; }
  void SetSpring(const JointSpring& spring) { m_spring = spring; }
  bool UseMotor() const { return m_useMotor; }
  void SetUseMotor(bool use) { m_useMotor = use; }
  const JointMotor& Motor() const { return m_motor; }
  void SetMotor(const JointMotor& motor) { m_motor = motor; }
  bool UseLimits() const { return m_useLimits; }
  void SetUseLimits(bool use) { m_useLimits = use; }
  const JointLimits& Limits() const { return m_limits; }
  void SetLimits(const JointLimits& limits) { m_limits = limits; }

 private:
  bool m_useSpring = false;
  JointSpring m_spring;
  bool m_useMotor = false;
  JointMotor m_motor;
  bool m_useLimits = false;
  // Both angles start at 0 degrees, so switching limits on without setting them describes a range
  // of zero width.
  JointLimits m_limits;
};

}  // namespace VornEngine
