#pragma once
// How Rigidbody::AddForce takes its vector: a force or an acceleration over the fixed step, or an impulse or a
// velocity change at once.

namespace VornEngine {

enum class ForceMode {
  Force = 0,
  Acceleration = 5,
  Impulse = 1,
  VelocityChange = 2,
};

}  // namespace VornEngine
