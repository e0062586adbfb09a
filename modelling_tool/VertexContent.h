/*
 * Packs the set of attributes a mesh carries into one integer, one bit each; the operators give
 * the scoped enum the | and & it lacks by itself, and the Has tests build on them.
 */
#pragma once
// Bit flags of the attributes a subdivision mesh carries.

namespace Arbelt::DeDudaziv::Wenvik {

enum class VertexContent : int {
  none = 0,
  pos = 1,
  normal = 2,
  tangent = 4,
  uv0 = 8,
  uv1 = 16,
  uv2 = 32,
  uv3 = 64,
  full = 127,
};

constexpr VertexContent operator|(VertexContent a, VertexContent b) {
  return static_cast<VertexContent>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr VertexContent operator&(VertexContent a, VertexContent b) {
  return static_cast<VertexContent>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr VertexContent& operator|=(VertexContent& a, VertexContent b) { return a = a | b; }

struct VertexContentMethods {
  // Every bit of flag must be present, so a combined flag asks for all its attributes. Content 9
  // (pos and uv0) has uv0, as 9 & 8 is 8, but not normal, as 9 & 2 is 0.
  static constexpr bool Has(VertexContent content, VertexContent flag) { return (content & flag) == flag; }
  static constexpr bool HasPosition(VertexContent c) { return Has(c, VertexContent::pos); }
  static constexpr bool HasNormal(VertexContent c) { return Has(c, VertexContent::normal); }
  static constexpr bool HasTangent(VertexContent c) { return Has(c, VertexContent::tangent); }
  static constexpr bool HasUV0(VertexContent c) { return Has(c, VertexContent::uv0); }
  static constexpr bool HasUV1(VertexContent c) { return Has(c, VertexContent::uv1); }
  static constexpr bool HasUV2(VertexContent c) { return Has(c, VertexContent::uv2); }
  static constexpr bool HasUV3(VertexContent c) { return Has(c, VertexContent::uv3); }
};

}  // namespace Arbelt::DeDudaziv::Wenvik
