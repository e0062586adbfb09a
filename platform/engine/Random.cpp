#include "platform/engine/Random.h"

#include <cmath>
#include <cstdint>

#include "platform/engine/Mathf.h"

namespace VornEngine {
namespace {

struct State {
  std::uint32_t x, y, z, w;
};

// Each word follows from the one before by the Mersenne Twister's seeding step, which never yields four zeros
// (a state xorshift cannot leave).
State Seeded(int seed) {
  constexpr std::uint32_t kMultiplier = 1812433253u;
  State s{};
  s.x = static_cast<std::uint32_t>(seed);
  s.y = s.x * kMultiplier + 1;
  s.z = s.y * kMultiplier + 1;
  s.w = s.z * kMultiplier + 1;
  return s;
}

State g_state = Seeded(0);

std::uint32_t Next() {
  std::uint32_t t = g_state.x ^ (g_state.x << 11);
  g_state.x = g_state.y;
  g_state.y = g_state.z;
  g_state.z = g_state.w;
  g_state.w = g_state.w ^ (g_state.w >> 19) ^ t ^ (t >> 8);
  return g_state.w;
}

constexpr float kTwoPi = 2.0f * Mathf::PI;

}  // namespace

// ---- State ----

void Random::InitState(int seed) { g_state = Seeded(seed); }

// ---- Numbers ----

// The top 24 bits fill a float's mantissa exactly, so no rounding can reach 1.
float Random::Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) { return Mathf::LerpUnclamped(min, max, Value()); }

// Spans are computed in unsigned arithmetic so that the full int range cannot overflow.
int Random::Range(int min, int maxExclusive) {
  if (min == maxExclusive) return min;
  auto umin = static_cast<std::uint32_t>(min);
  auto umax = static_cast<std::uint32_t>(maxExclusive);
  if (min < maxExclusive) return static_cast<int>(umin + Next() % (umax - umin));
  return static_cast<int>(umin - Next() % (umin - umax));
}

// ---- Geometry ----

Vector2 Random::InsideUnitCircle() {
  float angle = Value() * kTwoPi;
  float radius = Mathf::Sqrt(Value());
  return {radius * Mathf::Cos(angle), radius * Mathf::Sin(angle)};
}

Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vector3 Random::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float angle = Value() * kTwoPi;
  float radius = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {radius * Mathf::Cos(angle), radius * Mathf::Sin(angle), z};
}

// Shoemake's method: three uniform numbers give a point uniform on the unit 3-sphere of quaternions.
Quaternion Random::RotationUniform() {
  float u1 = Value();
  float a = Value() * kTwoPi;
  float b = Value() * kTwoPi;
  float s1 = Mathf::Sqrt(1.0f - u1);
  float s2 = Mathf::Sqrt(u1);
  return {s1 * Mathf::Sin(a), s1 * Mathf::Cos(a), s2 * Mathf::Sin(b), s2 * Mathf::Cos(b)};
}

}  // namespace VornEngine
