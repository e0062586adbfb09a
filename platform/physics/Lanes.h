#pragma once
// Four floats side by side in GCC's vector types, which compile to the processor's vector instructions. Each lane
// computes exactly what the scalar expression written the same way computes (the build never contracts or reorders
// float arithmetic), so a test written on lanes gives bit for bit what its scalar form gives. Private to physics.

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace VornEngine::Lanes {

using Float4 = float __attribute__((vector_size(16)));
using Mask4 = int __attribute__((vector_size(16)));
// Eight lanes, one 256-bit register where the function is compiled for it and two halves elsewhere. Helpers
// taking or returning them would pass them differently in the two kinds of function, so there are none: code
// spells their arithmetic out.
using Float8 = float __attribute__((vector_size(32)));
using Mask8 = int __attribute__((vector_size(32)));

inline Float4 Splat(float f) { return Float4{f, f, f, f}; }
inline Float4 Load(const float* lanes) {
  Float4 v;
  std::memcpy(&v, lanes, sizeof v);
  return v;
}
// The same 128 bits read as the other type.
inline Mask4 AsBits(Float4 v) {
  Mask4 bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}
inline Float4 AsFloats(Mask4 bits) {
  Float4 v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
// As std::min and std::max, lane by lane (NaN handling included).
inline Float4 Min(Float4 a, Float4 b) { return b < a ? b : a; }
inline Float4 Max(Float4 a, Float4 b) { return a < b ? b : a; }
// Bit i set when lane i is set.
inline unsigned Bits(Mask4 mask) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(mask)));
#else
  return (mask[0] & 1u) | (mask[1] & 2u) | (mask[2] & 4u) | (mask[3] & 8u);
#endif
}

}  // namespace VornEngine::Lanes
