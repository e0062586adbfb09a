#pragma once
// An edge of one face: its two ends in the face's order and the face's index. Two records are equal when their
// ends match in the same order; the face is ignored, so an edge's copies on two faces are one key.

#include <cstddef>
#include <cstdint>

#include "platform/plykit/Edge.h"

namespace Arbelt::PlykitIntegration {

struct PKEdge {
  PKEdge() = default;
  PKEdge(const Plykit::Edge& edge, int faceIndex) : A(edge.a), B(edge.b), FaceIndex(faceIndex) {}
  PKEdge(int a, int b, int faceIndex) : A(a), B(b), FaceIndex(faceIndex) {}

  bool operator==(const PKEdge& other) const { return A == other.A && B == other.B; }

  // (23 x 37 + A) x 37 + B in wrapping 32-bit arithmetic, as stored keys expect.
  std::int32_t GetHashCode() const {
    const std::uint32_t hash = 31487u + 37u * static_cast<std::uint32_t>(A) + static_cast<std::uint32_t>(B);
    return static_cast<std::int32_t>(hash);
  }

  int A = 0;
  int B = 0;
  int FaceIndex = 0;
};

struct PKEdgeHash {
  std::size_t operator()(const PKEdge& edge) const { return static_cast<std::uint32_t>(edge.GetHashCode()); }
};

}  // namespace Arbelt::PlykitIntegration
