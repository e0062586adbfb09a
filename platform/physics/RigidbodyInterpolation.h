#pragma once
// How a rigid body's drawn placement is smoothed between steps. Stored numbers; stored only here.

namespace VornEngine {

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

}  // namespace VornEngine
