#pragma once
// A hinge joint's spring: how hard it pulls toward the target angle. A value record; stored only.

namespace VornEngine {

struct JointSpring {
  float spring = 0.0f;
  float damper = 0.0f;
  float targetPosition = 0.0f;  // degrees

  friend bool operator==(const JointSpring&, const JointSpring&) = default;
};

}  // namespace VornEngine
