/*
 * Holds the scalar helpers that the header does not define inline. The angle functions build on
 * one another: LerpAngle scales DeltaAngle, which wraps with Repeat, as PingPong does.
 */
#include "platform/engine/Mathf.h"

#include <bit>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  if (value > (1 << 30)) throw ArgumentOutOfRangeException("No int power of two is that large", "value");
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself when it is within reach prevents overshoot and leaves no rounding
  // residue.
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// The tolerance scales with the operands, but never drops below a few denormals, so zero is approximately
// every denormal and nothing larger.
bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Floor rounds down, so negative input wraps upward: Repeat(-30, 360) is -30 + 360 = 330. The
// clamp holds rounding errors inside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace VornEngine
