#pragma once
// A hinge joint's motor. A value record; stored only.

namespace VornEngine {

struct JointMotor {
  float targetVelocity = 0.0f;  // degrees per second
  float force = 0.0f;
  bool freeSpin = false;

  friend bool operator==(const JointMotor&, const JointMotor&) = default;
};

}  // namespace VornEngine
