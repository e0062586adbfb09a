#pragma once
// A bounding-volume hierarchy over a snapshot of triangles, for ray casts in the triangles' own space. Built once
// (binned surface-area split), read only after. Triangles with a non-finite corner are left out, so bad vertex
// data can neither loop the build nor be hit.

#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {

class TriangleBvh {
 public:
  struct Triangle {
    Vector3 a, b, c;
    int id;  // the caller's number for it, reported by hits
  };
  struct Hit {
    float distance;  // in multiples of the ray's direction
    float u, v;      // weights of corners b and c; a has 1 - u - v
    int id;
    Vector3 faceNormal;  // cross(b - a, c - a), not normalised
    bool backFace;       // met from the side its face normal points away from
  };

  // ---- Building ----
  TriangleBvh() = default;
  explicit TriangleBvh(const std::vector<Triangle>& triangles);

  // ---- State ----
  bool Empty() const { return m_nodes.empty(); }
  int TriangleCount() const { return static_cast<int>(m_ids.size()); }
  // Of the finite triangles; all zero when empty.
  Bounds LocalBounds() const;

  // ---- Queries ----
  // The nearest triangle at a distance in [0, maxDistance] (edges and corners count; equal distances go to the
  // lower id). A triangle faces cross(b - a, c - a); back faces are skipped unless hitBackFaces is set.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackFaces,
               Hit& hit) const;

 private:
  // A leaf holds count > 0 triangles from first on; an inner node's children are first and first + 1.
  struct Node {
    Vector3 min;
    int first = 0;
    Vector3 max;
    int count = 0;
  };
  // The corner and edges Moller-Trumbore wants, in node order.
  struct Packed {
    Vector3 a, ab, ac;
  };

  std::vector<Node> m_nodes;
  std::vector<Packed> m_triangles;
  std::vector<int> m_ids;
};

}  // namespace VornEngine
