#pragma once
// A hinge joint's angle limits. A value record; stored only.

namespace VornEngine {

struct JointLimits {
  float min = 0.0f;  // degrees
  float max = 0.0f;  // degrees
  float bounciness = 0.0f;
  float bounceMinVelocity = 0.2f;
  float contactDistance = 0.0f;

  friend bool operator==(const JointLimits&, const JointLimits&) = default;
};

}  // namespace VornEngine
