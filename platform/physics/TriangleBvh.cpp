#include "platform/physics/TriangleBvh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace VornEngine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kBinCount = 16;
constexpr int kMaxLeafSize = 8;
// Past this depth splits halve the range, which bounds the depth of the tree (and the query's stack) by
// kMedianDepth + 32 whatever the triangles look like.
constexpr int kMedianDepth = 40;
constexpr int kStackSize = kMedianDepth + 40;
// Weights are rounded in each triangle's own frame, so a ray through an edge two triangles share can fall just
// outside both; a millionth of the triangle's size of overlap closes that seam.
constexpr float kEdgeSlack = 1e-6f;

struct Box {
  Vector3 min{kInfinity, kInfinity, kInfinity};
  Vector3 max{-kInfinity, -kInfinity, -kInfinity};

  void Grow(const Vector3& p) {
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
  void Grow(const Box& b) {
    min = Vector3::Min(min, b.min);
    max = Vector3::Max(max, b.max);
  }
  // Half the surface area; what the split cost compares.
  float HalfArea() const {
    Vector3 e = max - min;
    return e.x < 0.0f ? 0.0f : e.x * e.y + e.y * e.z + e.z * e.x;
  }
};

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Vector3's indexer checks its argument out of line; the build reads one axis of every triangle per node.
inline float Along(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

struct BuildItem {
  Box bounds;
  Vector3 centroid;
  int source;  // index into the caller's triangles
};

// A run of items that becomes one node, with the boxes of the items and of their centroids.
struct Range {
  int node;
  int begin;
  int end;
  int depth;
  Box bounds;
  Box centroids;
};

void Measure(const std::vector<BuildItem>& items, Range& range) {
  range.bounds = {};
  range.centroids = {};
  for (int i = range.begin; i < range.end; ++i) {
    range.bounds.Grow(items[i].bounds);
    range.centroids.Grow(items[i].centroid);
  }
}

// Splits the range's items in two non-empty runs, measured, in place.
void SplitRange(std::vector<BuildItem>& items, const Range& range, Range& left, Range& right) {
  const Box& centroids = range.centroids;
  Vector3 extent = centroids.max - centroids.min;
  int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
  float low = Along(centroids.min, axis);
  float span = Along(extent, axis);
  left = {0, range.begin, range.begin, range.depth + 1, {}, {}};
  right = {0, range.begin, range.end, range.depth + 1, {}, {}};

  if (range.depth < kMedianDepth && span > 0.0f && std::isfinite(span)) {
    struct Bin {
      Box bounds;
      Box centroids;
      int count = 0;
    };
    std::array<Bin, kBinCount> bins;
    float scale = kBinCount / span;
    auto binOf = [&](const BuildItem& item) {
      int bin = static_cast<int>((Along(item.centroid, axis) - low) * scale);
      return std::clamp(bin, 0, kBinCount - 1);
    };
    for (int i = range.begin; i < range.end; ++i) {
      Bin& bin = bins[binOf(items[i])];
      bin.bounds.Grow(items[i].bounds);
      bin.centroids.Grow(items[i].centroid);
      ++bin.count;
    }
    // Sweep from the right for the areas right of each plane, then from the left for the costs.
    std::array<float, kBinCount> rightArea{};
    std::array<int, kBinCount> rightCount{};
    Box sweep;
    int swept = 0;
    for (int plane = kBinCount - 1; plane > 0; --plane) {
      sweep.Grow(bins[plane].bounds);
      swept += bins[plane].count;
      rightArea[plane] = sweep.HalfArea();
      rightCount[plane] = swept;
    }
    sweep = {};
    swept = 0;
    float bestCost = kInfinity;
    int bestPlane = -1;
    for (int plane = 1; plane < kBinCount; ++plane) {
      sweep.Grow(bins[plane - 1].bounds);
      swept += bins[plane - 1].count;
      if (swept == 0 || rightCount[plane] == 0) continue;
      float cost = sweep.HalfArea() * swept + rightArea[plane] * rightCount[plane];
      if (cost < bestCost) {
        bestCost = cost;
        bestPlane = plane;
      }
    }
    if (bestPlane > 0) {
      auto middle = std::partition(items.begin() + range.begin, items.begin() + range.end,
                                   [&](const BuildItem& item) { return binOf(item) < bestPlane; });
      int split = static_cast<int>(middle - items.begin());
      if (split > range.begin && split < range.end) {
        left.end = right.begin = split;
        for (int bin = 0; bin < kBinCount; ++bin) {
          Range& side = bin < bestPlane ? left : right;
          side.bounds.Grow(bins[bin].bounds);
          side.centroids.Grow(bins[bin].centroids);
        }
        return;
      }
    }
  }
  // Coincident, huge or deep: halve by the centroids along the widest axis.
  int half = range.begin + (range.end - range.begin) / 2;
  std::nth_element(items.begin() + range.begin, items.begin() + half, items.begin() + range.end,
                   [&](const BuildItem& a, const BuildItem& b) {
                     return Along(a.centroid, axis) < Along(b.centroid, axis);
                   });
  left.end = right.begin = half;
  Measure(items, left);
  Measure(items, right);
}

// Where the ray enters the node's box, or infinity when it misses it before limit.
[[gnu::always_inline]] inline float EnterBox(const Vector3& min, const Vector3& max, const Vector3& origin, const Vector3& inverse, float limit) {
  float tx1 = (min.x - origin.x) * inverse.x, tx2 = (max.x - origin.x) * inverse.x;
  float ty1 = (min.y - origin.y) * inverse.y, ty2 = (max.y - origin.y) * inverse.y;
  float tz1 = (min.z - origin.z) * inverse.z, tz2 = (max.z - origin.z) * inverse.z;
  float enter = std::max(std::max(std::min(tx1, tx2), std::min(ty1, ty2)), std::max(std::min(tz1, tz2), 0.0f));
  // Widened by a few units in the last place so that rounding never drops a ray grazing the box.
  constexpr float kWiden = 1.0f + 4 * std::numeric_limits<float>::epsilon();
  float exit = std::min(std::min(std::max(tx1, tx2), std::max(ty1, ty2)), std::max(tz1, tz2)) * kWiden;
  return enter <= std::min(exit, limit) ? enter : kInfinity;
}

// A reciprocal that stays finite, so that 0 * reciprocal is never NaN on a face the ray runs along.
float SafeInverse(float d) {
  constexpr float kTiny = 1e-30f;
  if (std::fabs(d) < kTiny) d = std::signbit(d) ? -kTiny : kTiny;
  return 1.0f / d;
}

}  // namespace

// ---- Building ----

TriangleBvh::TriangleBvh(const std::vector<Triangle>& triangles) {
  std::vector<BuildItem> items;
  items.reserve(triangles.size());
  for (int i = 0; i < static_cast<int>(triangles.size()); ++i) {
    const Triangle& t = triangles[i];
    if (!Finite(t.a) || !Finite(t.b) || !Finite(t.c)) continue;
    BuildItem item;
    item.bounds.Grow(t.a);
    item.bounds.Grow(t.b);
    item.bounds.Grow(t.c);
    // The box centre rather than (a + b + c) / 3: it cannot overflow for large finite corners.
    item.centroid = item.bounds.min * 0.5f + item.bounds.max * 0.5f;
    item.source = i;
    items.push_back(item);
  }
  if (items.empty()) return;

  m_nodes.reserve(2 * items.size());
  m_nodes.emplace_back();
  Range root{0, 0, static_cast<int>(items.size()), 0, {}, {}};
  Measure(items, root);
  std::vector<Range> work{root};
  while (!work.empty()) {
    Range range = work.back();
    work.pop_back();
    Node& node = m_nodes[range.node];
    node.min = range.bounds.min;
    node.max = range.bounds.max;
    if (range.end - range.begin <= kMaxLeafSize) {
      node.first = range.begin;
      node.count = range.end - range.begin;
      continue;
    }
    Range left, right;
    SplitRange(items, range, left, right);
    int children = static_cast<int>(m_nodes.size());
    m_nodes[range.node].first = children;
    m_nodes[range.node].count = 0;
    m_nodes.emplace_back();
    m_nodes.emplace_back();
    left.node = children;
    right.node = children + 1;
    work.push_back(right);
    work.push_back(left);
  }

  m_triangles.reserve(items.size());
  m_ids.reserve(items.size());
  for (const BuildItem& item : items) {
    const Triangle& t = triangles[item.source];
    m_triangles.push_back({t.a, t.b - t.a, t.c - t.a});
    m_ids.push_back(t.id);
  }
}

// ---- State ----

Bounds TriangleBvh::LocalBounds() const {
  Bounds bounds;
  if (!Empty()) bounds.SetMinMax(m_nodes[0].min, m_nodes[0].max);
  return bounds;
}

// ---- Queries ----

bool TriangleBvh::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackFaces,
                          Hit& hit) const {
  if (Empty() || !(maxDistance >= 0.0f)) return false;
  Vector3 inverse{SafeInverse(direction.x), SafeInverse(direction.y), SafeInverse(direction.z)};
  float best = maxDistance;
  bool found = false;

  struct Pending {
    int node;
    float enter;
  };
  std::array<Pending, kStackSize> stack;
  int size = 0;
  float rootEnter = EnterBox(m_nodes[0].min, m_nodes[0].max, origin, inverse, best);
  if (rootEnter == kInfinity) return false;
  stack[size++] = {0, rootEnter};

  while (size > 0) {
    Pending pending = stack[--size];
    if (pending.enter > best) continue;  // something nearer was found since it was queued
    const Node& node = m_nodes[pending.node];
    if (node.count > 0) {
      for (int i = node.first; i < node.first + node.count; ++i) {
        const Packed& tri = m_triangles[i];
        Vector3 p = Vector3::Cross(direction, tri.ac);
        float det = Vector3::Dot(tri.ab, p);
        // det = -dot(direction, cross(ab, ac)): positive when the ray meets the front face.
        if (det == 0.0f || (det < 0.0f && !hitBackFaces)) continue;  // NaN fails the tests below
        float invDet = 1.0f / det;
        Vector3 s = origin - tri.a;
        float u = Vector3::Dot(s, p) * invDet;
        if (!(u >= -kEdgeSlack && u <= 1.0f + kEdgeSlack)) continue;
        Vector3 q = Vector3::Cross(s, tri.ab);
        float v = Vector3::Dot(direction, q) * invDet;
        if (!(v >= -kEdgeSlack && u + v <= 1.0f + kEdgeSlack)) continue;
        float t = Vector3::Dot(tri.ac, q) * invDet;
        if (!(t >= 0.0f && t <= best)) continue;
        if (found && t == best && m_ids[i] > hit.id) continue;
        best = t;
        found = true;
        hit = {t, u, v, m_ids[i], Vector3::Cross(tri.ab, tri.ac), det < 0.0f};
      }
      continue;
    }
    float enterLeft = EnterBox(m_nodes[node.first].min, m_nodes[node.first].max, origin, inverse, best);
    float enterRight = EnterBox(m_nodes[node.first + 1].min, m_nodes[node.first + 1].max, origin, inverse, best);
    Pending near{node.first, enterLeft}, far{node.first + 1, enterRight};
    if (enterRight < enterLeft) std::swap(near, far);
    // The nearer child goes on top so it is searched first and shrinks best for the other.
    if (far.enter != kInfinity) stack[size++] = far;
    if (near.enter != kInfinity) stack[size++] = near;
  }
  return found;
}

}  // namespace VornEngine
