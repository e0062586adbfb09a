/*
 * Applies each operator to all eight attributes alike, so that Mix and Normalize can be written as
 * plain vertex arithmetic.
 */
#include "platform/plykit/Vertex.h"

namespace Plykit {

Vertex Vertex::operator+(const Vertex& b) const {
  return {position + b.position, color + b.color, normal + b.normal, tangent + b.tangent,
          uv0 + b.uv0,           uv1 + b.uv1,     uv2 + b.uv2,       uv3 + b.uv3};
}

Vertex Vertex::operator-(const Vertex& b) const {
  return {position - b.position, color - b.color, normal - b.normal, tangent - b.tangent,
          uv0 - b.uv0,           uv1 - b.uv1,     uv2 - b.uv2,       uv3 - b.uv3};
}

Vertex Vertex::operator*(float d) const {
  return {position * d, color * d, normal * d, tangent * d, uv0 * d, uv1 * d, uv2 * d, uv3 * d};
}

Vertex Vertex::operator/(float d) const {
  return {position / d, color / d, normal / d, tangent / d, uv0 / d, uv1 / d, uv2 / d, uv3 / d};
}

// The weight is not clamped here: positions at x = 2 and x = 6 give 3 for 0.25 and 8 for 1.5.
Vertex Vertex::Mix(const Vertex& a, const Vertex& b, float weight) { return a + (b - a) * weight; }

Vertex Vertex::Normalize(const Vertex& v) {
  float length = v.position.Magnitude();
  // A default vertex is white, so the multiplication by zero is what clears its color as well.
  if (length <= 1e-5f) return Vertex{} * 0.0f;
  return v / length;
}

}  // namespace Plykit
