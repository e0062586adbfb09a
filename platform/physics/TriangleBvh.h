#pragma once
// A bounding-volume hierarchy over a snapshot of triangles, for ray casts in the triangles' own space. Built once
// (binned surface-area split, then folded into eight-way nodes), read only after. A ray tests the boxes of a node,
// and the triangles of a leaf, four at a time in vector arithmetic. Triangles with a non-finite
// corner are left out, so bad vertex data can neither loop the build nor be hit. Moved triangles can be refitted:
// their packets rewritten and the boxes above them fitted again bottom-up, the tree's shape kept.

#include <functional>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/HugePageAllocator.h"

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
  // The same tree as the constructor's, in this one's memory.
  void Build(const std::vector<Triangle>& triangles);

  // ---- Refitting ----
  // The triangles of these ids (ids numbered 0 up, as the collider numbers them) now have the corners `corner`
  // gives for an id; it is asked for them and for the other triangles of their leaves. Every box stays the exact
  // box of what is under it, so casts find what a fresh build finds. False, and the tree to be built anew, when an
  // id was left out or is now non-finite, or when the boxes' total area (what a ray's cost grows with) has passed
  // kRefitAreaLimit times the built tree's.
  static constexpr double kRefitAreaLimit = 1.5;
  bool Refit(const std::vector<int>& ids, const std::function<Triangle(int id)>& corner);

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
  struct alignas(64) Node {
    float planes[6][kWidth];
    int child[kWidth];
  };
  // Four triangles side by side as the corner and edges Moller-Trumbore wants. Unused lanes are NaN and never hit.
  struct alignas(32) Packet {
    float ax[4], ay[4], az[4];
    float abx[4], aby[4], abz[4];
    float acx[4], acy[4], acz[4];
    int id[4];
  };

  // Where a node or a leaf hangs: the node and its slot; the root has node -1.
  struct Slot {
    int node = -1;
    int slot = 0;
  };
  void SetSlotBox(const Slot& at, const Vector3& min, const Vector3& max);
  // What Raycast finds, made twice from one body: for every x86-64 processor, and for those with 256-bit vectors,
  // which test a node's eight boxes in one instruction each (the same arithmetic lane by lane, so the same hits).
  template <bool kWide>
  bool Search(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackFaces, Hit& hit) const;
#if defined(__x86_64__)
  [[gnu::target("avx")]] bool SearchWide(const Vector3& origin, const Vector3& direction, float maxDistance,
                                         bool hitBackFaces, Hit& hit) const;
#endif

  std::vector<Node, HugePageAllocator<Node>> m_nodes;
  std::vector<Packet, HugePageAllocator<Packet>> m_packets;
  // Made on the first refit, so that a build pays nothing for refitting.
  std::vector<Slot> m_nodeParents;    // by node
  std::vector<Slot> m_packetParents;  // by packet: the slot of the leaf it belongs to
  std::vector<int> m_laneOfId;        // id -> packet * 4 + lane, -1 when left out
  double m_builtArea = 0;             // the boxes' total half area when built
  double m_area = 0;                  // and now
  Bounds m_bounds;  // of every triangle kept
  int m_triangleCount = 0;
};

}  // namespace VornEngine
