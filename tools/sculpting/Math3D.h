#pragma once
// The sculpting package's one random source (a 64-bit Mersenne twister of doubles in [0, 1), seeded by the
// platform's default until a caller seeds it) and an unclamped blend. Any thread; the generator is locked.

#include <cstdint>

#include "platform/engine/Vector3.h"

namespace Carvix::Math3D {

void Seed(std::uint64_t seed);
// (maximum - minimum) * next double + minimum: minimum inclusive, maximum exclusive.
double GetRandomNumber(double minimum, double maximum);
// a * (1 - t) + b * t per component; t is not clamped.
VornEngine::Vector3 CustomLerp(const VornEngine::Vector3& a, const VornEngine::Vector3& b, float t);

}  // namespace Carvix::Math3D
