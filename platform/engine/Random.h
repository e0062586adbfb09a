#pragma once
// The process's one seeded random sequence (xorshift128). The same seed always gives the same sequence;
// InitState is also the reset the test fixture calls. Main thread only.

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

class Random {
 public:
  // ---- State ----
  static void InitState(int seed);

  // ---- Numbers ----
  static float Value();                      // in [0, 1)
  static float Range(float min, float max);  // in [min, max]
  // In [min, maxExclusive); min when the two are equal; in (maxExclusive, min] when maxExclusive is below min.
  static int Range(int min, int maxExclusive);

  // ---- Geometry ----
  static Vector2 InsideUnitCircle();    // uniform over the disc
  static Vector3 InsideUnitSphere();    // uniform over the ball
  static Vector3 OnUnitSphere();        // uniform over the sphere's surface
  static Quaternion RotationUniform();  // uniform over all rotations
};

}  // namespace VornEngine
