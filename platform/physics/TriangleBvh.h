#pragma once
// A bounding-volume hierarchy over a snapshot of triangles, for ray casts in the triangles' own space. Built once
// (binned surface-area split, then folded into eight-way nodes), read only after. A ray tests the boxes of a node,
// and the triangles of a leaf, four at a time in vector arithmetic. Triangles with a non-finite
// corner are left out, so bad vertex data can neither loop the build nor be hit.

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
  bool Empty() const { return m_triangleCount == 0; }
  int TriangleCount() const { return m_triangleCount; }
  // Of the finite triangles; all zero when empty.
  const Bounds& LocalBounds() const { return m_bounds; }

  // ---- Queries ----
  // The nearest triangle at a distance in [0, maxDistance] (edges and corners count; equal distances go to the
  // lower id). A triangle faces cross(b - a, c - a); back faces are skipped unless hitBackFaces is set.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackFaces,
               Hit& hit) const;
  // Appends the ids of the triangles whose bounds meet the box (touching counts), in no particular order.
  void Overlapping(const Bounds& box, std::vector<int>& ids) const;

 private:
  // The children of a node side by side, so that vector arithmetic tests their boxes together: planes[axis] holds
  // their lower and planes[3 + axis] their upper bounds along that axis. A child is a node's index when >= 0, else
  // a leaf (see TriangleBvh.cpp); unused slots have inside-out boxes, which no ray enters. Eight children make the
  // tree shallow, and a ray's cost is mostly the wait for each level's node to arrive from memory.
  static constexpr int kWidth = 8;
  struct alignas(16) Node {
    float planes[6][kWidth];
    int child[kWidth];
  };
  // Four triangles side by side as the corner and edges Moller-Trumbore wants. Unused lanes are NaN and never hit.
  struct alignas(16) Packet {
    float ax[4], ay[4], az[4];
    float abx[4], aby[4], abz[4];
    float acx[4], acy[4], acz[4];
    int id[4];
  };

  std::vector<Node> m_nodes;
  std::vector<Packet> m_packets;
  Bounds m_bounds;  // of every triangle kept
  int m_triangleCount = 0;
};

}  // namespace VornEngine
