#pragma once
// An edge between two vertex indexes, and an edge seen both by its vertex indexes and by its shared-group numbers.

#include <cstddef>
#include <functional>

namespace Plykit {

struct Edge {
  int a = -1;
  int b = -1;

  // ---- Queries ----
  // Both ends set and different.
  bool IsValid() const { return a >= 0 && b >= 0 && a != b; }
  bool Contains(int index) const { return a == index || b == index; }
  Edge Reversed() const { return {b, a}; }

  // ---- Comparison ----
  // The direction is ignored: (1, 2) equals (2, 1).
  bool operator==(const Edge& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
  }
};

struct EdgeHash {
  std::size_t operator()(const Edge& edge) const {
    int lo = edge.a < edge.b ? edge.a : edge.b;
    int hi = edge.a < edge.b ? edge.b : edge.a;
    return std::hash<long long>()((static_cast<long long>(lo) << 32) ^ static_cast<unsigned int>(hi));
  }
};

// `local` holds vertex indexes, `common` the shared-group numbers of those vertices. Two lookups are the same
// geometric edge when their common edges are equal, whichever face they come from.
struct EdgeLookup {
  Edge local;
  Edge common;

  bool operator==(const EdgeLookup& other) const { return common == other.common; }
};

struct EdgeLookupHash {
  std::size_t operator()(const EdgeLookup& lookup) const { return EdgeHash()(lookup.common); }
};

}  // namespace Plykit
