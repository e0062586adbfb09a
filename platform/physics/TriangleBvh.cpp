#include "platform/physics/TriangleBvh.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/physics/Lanes.h"

namespace VornEngine {
namespace {

using namespace Lanes;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kBinCount = 16;
// One packet a leaf: a leaf of two packets made rays test twice the triangles for a slightly shallower tree.
constexpr int kMaxLeafSize = 4;
// Past this depth splits halve the range, which bounds the depth of the tree (and so the query's stack) by
// kMedianDepth + 32 whatever the triangles look like.
constexpr int kMedianDepth = 40;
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

bool FiniteCorner(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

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

// Grows each item's bin by its box and centroid and counts it. The boxes grow on lanes, three of four used: a bin's
// corners wait on the bin's last item, and the scalar form waited on each of its twelve floats in turn. Lanes::Min
// and Max with the grown value second choose as Vector3's Min and Max do on ties, so the boxes are the scalar ones
// to the bit.
template <class BinOf, class Bin, std::size_t N>
void BinItems(const std::vector<BuildItem>& items, const Range& range, BinOf binOf, std::array<Bin, N>& bins) {
  struct LaneBin {
    Float4 boundsMin = Splat(kInfinity), boundsMax = Splat(-kInfinity);
    Float4 centroidsMin = Splat(kInfinity), centroidsMax = Splat(-kInfinity);
  };
  std::array<LaneBin, N> grown;
  for (int i = range.begin; i < range.end; ++i) {
    const BuildItem& item = items[i];
    const int b = binOf(item);
    LaneBin& bin = grown[b];
    // Each load reads the three floats and the one after them, which the item holds too.
    const Float4 min = Load(&item.bounds.min.x), max = Load(&item.bounds.max.x), centroid = Load(&item.centroid.x);
    bin.boundsMin = Min(min, bin.boundsMin);
    bin.boundsMax = Max(max, bin.boundsMax);
    bin.centroidsMin = Min(centroid, bin.centroidsMin);
    bin.centroidsMax = Max(centroid, bin.centroidsMax);
    ++bins[b].count;
  }
  auto corner = [](Float4 lanes) { return Vector3{lanes[0], lanes[1], lanes[2]}; };
  for (std::size_t b = 0; b < N; ++b) {
    bins[b].bounds = {corner(grown[b].boundsMin), corner(grown[b].boundsMax)};
    bins[b].centroids = {corner(grown[b].centroidsMin), corner(grown[b].centroidsMax)};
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
    BinItems(items, range, binOf, bins);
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

// A binary node of the build: a leaf holds count > 0 items from first on; an inner node's children are first and
// first + 1. The query never sees these; they are folded into wide nodes.
struct BinaryNode {
  Box bounds;
  int first = 0;
  int count = 0;
};

// Splits every range of more than kMaxLeafSize items, reordering the items so that each leaf's are contiguous.
std::vector<BinaryNode> BuildBinary(std::vector<BuildItem>& items) {
  std::vector<BinaryNode> nodes;
  nodes.reserve(2 * items.size());  // a tree of single-item leaves has 2n - 1 nodes
  nodes.emplace_back();
  Range root{0, 0, static_cast<int>(items.size()), 0, {}, {}};
  Measure(items, root);
  std::vector<Range> work{root};
  while (!work.empty()) {
    Range range = work.back();
    work.pop_back();
    nodes[range.node].bounds = range.bounds;
    if (range.end - range.begin <= kMaxLeafSize) {
      nodes[range.node].first = range.begin;
      nodes[range.node].count = range.end - range.begin;
      continue;
    }
    Range left, right;
    SplitRange(items, range, left, right);
    int children = static_cast<int>(nodes.size());
    nodes[range.node].first = children;
    nodes.emplace_back();
    nodes.emplace_back();
    left.node = children;
    right.node = children + 1;
    work.push_back(right);
    work.push_back(left);
  }
  return nodes;
}

// A leaf is stored in its parent's child slot as ~(first packet << kLeafCountBits | (packet count - 1)).
constexpr int kLeafCountBits = 2;
static_assert((kMaxLeafSize + 3) / 4 <= 1 << kLeafCountBits, "a leaf's packets must fit its count bits");

// Reciprocals of the three components that stay finite, so that 0 * reciprocal is never NaN on a face the ray
// runs along: a component nearer zero than kTiny divides as kTiny with its sign. The fourth lane is 1.
Float4 SafeInverse(const Vector3& d) {
  constexpr float kTiny = 1e-30f;
  const Float4 lanes{d.x, d.y, d.z, 1.0f};
  const Mask4 sign = AsBits(lanes) & INT_MIN;
  const Float4 magnitude = AsFloats(AsBits(lanes) & INT_MAX);
  const Float4 signedTiny = AsFloats(AsBits(Splat(kTiny)) | sign);
  return Splat(1.0f) / (magnitude < Splat(kTiny) ? signedTiny : lanes);
}

// Asks for the cache lines of a node or a packet ahead of their use. Spelled as the instruction on x86-64: GCC
// drops the builtin's loop from the inlined search, which then waits for every node in turn.
template <typename T>
inline void Prefetch(const T* item) {
  const char* bytes = reinterpret_cast<const char*>(item);
  for (std::size_t line = 0; line < sizeof(T); line += 64) {
#if defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(bytes[line]));
#else
    __builtin_prefetch(bytes + line);
#endif
  }
}

}  // namespace

// ---- Building ----

TriangleBvh::TriangleBvh(const std::vector<Triangle>& triangles) { Build(triangles); }

void TriangleBvh::Build(const std::vector<Triangle>& triangles) {
  // The arrays keep their memory: a tree built again over a mesh of about the same size writes over pages already
  // faulted in instead of asking the kernel for fresh ones.
  m_nodes.clear();
  m_packets.clear();
  m_nodeParents.clear();
  m_packetParents.clear();
  m_laneOfId.clear();
  m_area = m_builtArea = 0;
  m_bounds = {};
  m_triangleCount = 0;
  std::vector<BuildItem> items;
  items.reserve(triangles.size());
  for (int i = 0; i < static_cast<int>(triangles.size()); ++i) {
    const Triangle& t = triangles[i];
    if (!FiniteCorner(t.a) || !FiniteCorner(t.b) || !FiniteCorner(t.c)) continue;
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
  m_triangleCount = static_cast<int>(items.size());
  const std::vector<BinaryNode> binary = BuildBinary(items);
  m_bounds.SetMinMax(binary[0].bounds.min, binary[0].bounds.max);

  // Each wide node takes a binary node's children and keeps opening the largest inner one among them until it has
  // kWidth: the boxes a ray is most likely to enter are the ones worth splitting.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  auto addPackets = [&](const BinaryNode& leaf) {
    int first = static_cast<int>(m_packets.size());
    for (int begin = leaf.first; begin < leaf.first + leaf.count; begin += 4) {
      Packet& packet = m_packets.emplace_back();
      for (int lane = 0; lane < 4; ++lane) {
        const bool used = begin + lane < leaf.first + leaf.count;
        const Triangle* t = used ? &triangles[items[begin + lane].source] : nullptr;
        const Vector3 a = used ? t->a : Vector3{kNaN, kNaN, kNaN};
        const Vector3 ab = used ? t->b - t->a : a, ac = used ? t->c - t->a : a;
        packet.ax[lane] = a.x, packet.ay[lane] = a.y, packet.az[lane] = a.z;
        packet.abx[lane] = ab.x, packet.aby[lane] = ab.y, packet.abz[lane] = ab.z;
        packet.acx[lane] = ac.x, packet.acy[lane] = ac.y, packet.acz[lane] = ac.z;
        packet.id[lane] = used ? t->id : -1;
      }
    }
    return ~(first << kLeafCountBits | (static_cast<int>(m_packets.size()) - first - 1));
  };
  struct Fold {
    int node;    // the wide node to fill
    int source;  // the binary node it stands for
  };
  m_nodes.reserve(binary.size() / 2 + 1);
  m_packets.reserve(binary.size() / 2 + 1);  // at most one a leaf, and the leaves are half the binary nodes
  m_nodes.emplace_back();
  std::vector<Fold> work{{0, 0}};
  while (!work.empty()) {
    const Fold fold = work.back();
    work.pop_back();
    // A leaf stands alone only at the root, when every triangle fits one leaf.
    std::array<int, kWidth> kids{fold.source};
    int kidCount = 1;
    if (binary[fold.source].count == 0) {
      kids = {binary[fold.source].first, binary[fold.source].first + 1};
      kidCount = 2;
    }
    while (kidCount < kWidth) {
      int widest = -1;
      for (int k = 0; k < kidCount; ++k) {
        const BinaryNode& kid = binary[kids[k]];
        if (kid.count > 0) continue;
        if (widest < 0 || kid.bounds.HalfArea() > binary[kids[widest]].bounds.HalfArea()) widest = k;
      }
      if (widest < 0) break;
      const int opened = kids[widest];
      kids[widest] = binary[opened].first;
      kids[kidCount++] = binary[opened].first + 1;
    }
    for (int slot = 0; slot < kWidth; ++slot) {
      // The empty box of an unused slot is inside out.
      const Box box = slot < kidCount ? binary[kids[slot]].bounds : Box{};
      int child = 0;
      if (slot < kidCount && binary[kids[slot]].count > 0) {
        child = addPackets(binary[kids[slot]]);
        m_area += box.HalfArea();
      } else if (slot < kidCount) {
        child = static_cast<int>(m_nodes.size());
        m_nodes.emplace_back();
        work.push_back({child, kids[slot]});
        m_area += box.HalfArea();
      }
      Node& node = m_nodes[fold.node];
      for (int axis = 0; axis < 3; ++axis) {
        node.planes[axis][slot] = Along(box.min, axis);
        node.planes[3 + axis][slot] = Along(box.max, axis);
      }
      node.child[slot] = child;
    }
  }
  m_builtArea = m_area;
}

// ---- Refitting ----

void TriangleBvh::SetSlotBox(const Slot& at, const Vector3& min, const Vector3& max) {
  Node& node = m_nodes[static_cast<std::size_t>(at.node)];
  const Box old{{node.planes[0][at.slot], node.planes[1][at.slot], node.planes[2][at.slot]},
                {node.planes[3][at.slot], node.planes[4][at.slot], node.planes[5][at.slot]}};
  m_area += Box{min, max}.HalfArea() - old.HalfArea();
  for (int axis = 0; axis < 3; ++axis) {
    node.planes[axis][at.slot] = Along(min, axis);
    node.planes[3 + axis][at.slot] = Along(max, axis);
  }
}

bool TriangleBvh::Refit(const std::vector<int>& ids, const std::function<Triangle(int id)>& corner) {
  if (Empty()) return ids.empty();
  if (m_laneOfId.empty()) {
    // Made on the first refit: a tree that is never refitted costs nothing for them. Children are numbered after
    // their parents, so the root is node 0 and every other node is some slot's child.
    m_nodeParents.assign(m_nodes.size(), Slot{});
    m_packetParents.assign(m_packets.size(), Slot{});
    for (int n = 0; n < static_cast<int>(m_nodes.size()); ++n)
      for (int slot = 0; slot < kWidth; ++slot) {
        const int child = m_nodes[static_cast<std::size_t>(n)].child[slot];
        if (child > 0) {
          m_nodeParents[static_cast<std::size_t>(child)] = {n, slot};
        } else if (child < 0) {
          const int code = ~child, first = code >> kLeafCountBits;
          for (int p = first; p <= first + (code & ((1 << kLeafCountBits) - 1)); ++p)
            m_packetParents[static_cast<std::size_t>(p)] = {n, slot};
        }
      }
    for (std::size_t p = 0; p < m_packets.size(); ++p)
      for (int lane = 0; lane < 4; ++lane) {
        const int id = m_packets[p].id[lane];
        if (id < 0) continue;
        if (static_cast<std::size_t>(id) >= m_laneOfId.size()) m_laneOfId.resize(static_cast<std::size_t>(id) + 1, -1);
        m_laneOfId[static_cast<std::size_t>(id)] = static_cast<int>(p) * 4 + lane;
      }
  }
  // Checked first, so that a refusal changes nothing.
  std::vector<Triangle> moved;
  moved.reserve(ids.size());
  for (int id : ids) {
    if (id < 0 || static_cast<std::size_t>(id) >= m_laneOfId.size() || m_laneOfId[static_cast<std::size_t>(id)] < 0)
      return false;
    moved.push_back(corner(id));
    const Triangle& t = moved.back();
    if (!FiniteCorner(t.a) || !FiniteCorner(t.b) || !FiniteCorner(t.c)) return false;
  }
  std::vector<Slot> leaves;
  for (const Triangle& t : moved) {
    const int place = m_laneOfId[static_cast<std::size_t>(t.id)];
    Packet& packet = m_packets[static_cast<std::size_t>(place / 4)];
    const int lane = place % 4;
    const Vector3 ab = t.b - t.a, ac = t.c - t.a;
    packet.ax[lane] = t.a.x, packet.ay[lane] = t.a.y, packet.az[lane] = t.a.z;
    packet.abx[lane] = ab.x, packet.aby[lane] = ab.y, packet.abz[lane] = ab.z;
    packet.acx[lane] = ac.x, packet.acy[lane] = ac.y, packet.acz[lane] = ac.z;
    leaves.push_back(m_packetParents[static_cast<std::size_t>(place / 4)]);
  }
  auto bySlot = [](const Slot& x, const Slot& y) { return x.node != y.node ? x.node > y.node : x.slot < y.slot; };
  auto sameSlot = [](const Slot& x, const Slot& y) { return x.node == y.node && x.slot == y.slot; };
  std::sort(leaves.begin(), leaves.end(), bySlot);
  leaves.erase(std::unique(leaves.begin(), leaves.end(), sameSlot), leaves.end());
  // A leaf's box from its triangles' own corners, as the build measures them.
  std::vector<int> dirty;
  for (const Slot& leaf : leaves) {
    const int code = ~m_nodes[static_cast<std::size_t>(leaf.node)].child[leaf.slot];
    Box box;
    const int first = code >> kLeafCountBits, last = first + (code & ((1 << kLeafCountBits) - 1));
    for (int p = first; p <= last; ++p)
      for (int lane = 0; lane < 4; ++lane)
        if (const int id = m_packets[static_cast<std::size_t>(p)].id[lane]; id >= 0) {
          const Triangle t = corner(id);
          box.Grow(t.a);
          box.Grow(t.b);
          box.Grow(t.c);
        }
    SetSlotBox(leaf, box.min, box.max);
    dirty.push_back(leaf.node);
  }
  // Children are numbered after their parents, so going down the numbers fits every node after its children.
  std::sort(dirty.begin(), dirty.end(), std::greater<>());
  dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
  for (std::size_t k = 0; k < dirty.size(); ++k) {
    const int n = dirty[k];
    const Node& node = m_nodes[static_cast<std::size_t>(n)];
    Box box;
    for (int slot = 0; slot < kWidth; ++slot)
      box.Grow(Box{{node.planes[0][slot], node.planes[1][slot], node.planes[2][slot]},
                   {node.planes[3][slot], node.planes[4][slot], node.planes[5][slot]}});
    const Slot parent = m_nodeParents[static_cast<std::size_t>(n)];
    if (parent.node < 0) {
      m_bounds.SetMinMax(box.min, box.max);
      continue;
    }
    SetSlotBox(parent, box.min, box.max);
    // Parents come before their children, so the parent goes among the numbers still to do, in order.
    auto at = std::lower_bound(dirty.begin() + static_cast<std::ptrdiff_t>(k) + 1, dirty.end(), parent.node,
                               std::greater<>());
    if (at == dirty.end() || *at != parent.node) dirty.insert(at, parent.node);
  }
  return m_area <= kRefitAreaLimit * m_builtArea;
}

// ---- Queries ----

// Inlined into its callers, so that each is compiled for its own processor. Eight lanes at once where 256-bit
// vectors are there, else twice four: eight-lane arithmetic split for older processors compiles poorly.
template <bool kWide>
[[gnu::always_inline]] inline bool TriangleBvh::Search(const Vector3& origin, const Vector3& direction,
                                                       float maxDistance, bool hitBackFaces, Hit& hit) const {
  if (Empty() || !(maxDistance >= 0.0f)) return false;
  const Float4 ox = Splat(origin.x), oy = Splat(origin.y), oz = Splat(origin.z);
  const Float4 dx = Splat(direction.x), dy = Splat(direction.y), dz = Splat(direction.z);
  const Float4 inverse = SafeInverse(direction);
  const float inverseX = inverse[0], inverseY = inverse[1], inverseZ = inverse[2];
  const Float4 ix = Splat(inverseX), iy = Splat(inverseY), iz = Splat(inverseZ);
  static_assert(kWidth == 8, "a node's boxes are tested as eight lanes");
  const Float8 ox8 = Float8{} + origin.x, oy8 = Float8{} + origin.y, oz8 = Float8{} + origin.z;
  const Float8 ix8 = Float8{} + inverseX, iy8 = Float8{} + inverseY, iz8 = Float8{} + inverseZ;
  // The planes a ray meets first along each axis: the lower ones where it runs toward plus. Rounding keeps the
  // order of the two distances, so they are the nearer and farther ones of each pair exactly.
  const int nearX = inverseX >= 0.0f ? 0 : 3, nearY = inverseY >= 0.0f ? 1 : 4, nearZ = inverseZ >= 0.0f ? 2 : 5;
  const int farX = 3 - nearX, farY = 5 - nearY, farZ = 7 - nearZ;
  // Widened by a few units in the last place so that rounding never drops a ray grazing a box.
  constexpr float kWiden = 1.0f + 4 * std::numeric_limits<float>::epsilon();
  const Float4 widen = Splat(kWiden);
  const Float8 widen8 = Float8{} + kWiden;
  const Float4 zero = Splat(0.0f), one = Splat(1.0f);
  const Float4 low = Splat(-kEdgeSlack), high = Splat(1.0f + kEdgeSlack);
  const Mask4 backFaces = hitBackFaces ? Mask4{-1, -1, -1, -1} : Mask4{0, 0, 0, 0};
  float best = maxDistance;
  const Packet* found = nullptr;
  int foundLane = 0;
  float foundU = 0, foundV = 0;
  bool foundBack = false;

  struct Pending {
    int child;
    float enter;
  };
  // A node queues all but one of its children, at every level.
  std::array<Pending, (kWidth - 1) * (kMedianDepth + 40)> stack;
  int size = 0;
  stack[size++] = {0, 0.0f};  // the root's own box is tested as its children's

  while (size > 0) {
    Pending pending = stack[--size];
    if (pending.enter > best) continue;  // something nearer was found since it was queued
    int child = pending.child;
    // Down the nearest box met, queueing the others nearest on top, until a leaf.
    while (child >= 0) {
      const Node& node = m_nodes[child];
      unsigned met = 0;
      std::array<float, kWidth> enters;
      if constexpr (kWide) {
        // Each line is what Min and Max compute, lane by lane.
        Float8 nearXs, nearYs, nearZs, farXs, farYs, farZs;
        std::memcpy(&nearXs, node.planes[nearX], sizeof nearXs);
        std::memcpy(&nearYs, node.planes[nearY], sizeof nearYs);
        std::memcpy(&nearZs, node.planes[nearZ], sizeof nearZs);
        std::memcpy(&farXs, node.planes[farX], sizeof farXs);
        std::memcpy(&farYs, node.planes[farY], sizeof farYs);
        std::memcpy(&farZs, node.planes[farZ], sizeof farZs);
        nearXs = (nearXs - ox8) * ix8, nearYs = (nearYs - oy8) * iy8, nearZs = (nearZs - oz8) * iz8;
        farXs = (farXs - ox8) * ix8, farYs = (farYs - oy8) * iy8, farZs = (farZs - oz8) * iz8;
        const Float8 enterXY = nearXs < nearYs ? nearYs : nearXs;
        const Float8 enterZ = nearZs < Float8{} ? Float8{} : nearZs;
        const Float8 enter = enterXY < enterZ ? enterZ : enterXY;
        const Float8 exitXY = farYs < farXs ? farYs : farXs;
        const Float8 exit = (farZs < exitXY ? farZs : exitXY) * widen8;
        const Float8 best8 = Float8{} + best;
        const Mask8 meets = enter <= (best8 < exit ? best8 : exit);
        Mask4 halves[2];
        std::memcpy(halves, &meets, sizeof halves);
        met = Bits(halves[0]) | Bits(halves[1]) << 4;
        std::memcpy(&enters, &enter, sizeof enters);
      } else {
        for (int half = 0; half < kWidth; half += 4) {
          const Float4 nearXs = (Load(node.planes[nearX] + half) - ox) * ix;
          const Float4 nearYs = (Load(node.planes[nearY] + half) - oy) * iy;
          const Float4 nearZs = (Load(node.planes[nearZ] + half) - oz) * iz;
          const Float4 farXs = (Load(node.planes[farX] + half) - ox) * ix;
          const Float4 farYs = (Load(node.planes[farY] + half) - oy) * iy;
          const Float4 farZs = (Load(node.planes[farZ] + half) - oz) * iz;
          const Float4 enter = Max(Max(nearXs, nearYs), Max(nearZs, zero));
          const Float4 exit = Min(Min(farXs, farYs), farZs) * widen;
          met |= Bits(enter <= Min(exit, Splat(best))) << half;
          std::memcpy(&enters[half], &enter, sizeof enter);
        }
      }
      if (met == 0) break;
      // Every box met is asked for from memory at once, so the ones searched later are on their way meanwhile.
      for (unsigned ahead = met; ahead != 0; ahead &= ahead - 1) {
        const int next = node.child[__builtin_ctz(ahead)];
        if (next >= 0) {
          Prefetch(&m_nodes[next]);
        } else {
          Prefetch(&m_packets[~next >> kLeafCountBits]);
        }
      }
      int lane = __builtin_ctz(met);
      child = node.child[lane];
      met &= met - 1;
      if (met == 0) continue;  // the common case: one box met
      // Several: the nearest is searched first, the others queued nearest on top.
      std::array<Pending, kWidth> entered{Pending{child, enters[lane]}};
      int count = 1;
      for (; met != 0; met &= met - 1) {
        lane = __builtin_ctz(met);
        int at = count++;
        for (; at > 0 && entered[at - 1].enter > enters[lane]; --at) entered[at] = entered[at - 1];
        entered[at] = {node.child[lane], enters[lane]};
      }
      for (int k = count - 1; k > 0; --k) stack[size++] = entered[k];
      child = entered[0].child;
    }
    if (child >= 0) continue;

    const int code = ~child;
    const Packet* packet = &m_packets[code >> kLeafCountBits];
    for (const Packet* last = packet + (code & ((1 << kLeafCountBits) - 1)); packet <= last; ++packet) {
      const Float4 abx = Load(packet->abx), aby = Load(packet->aby), abz = Load(packet->abz);
      const Float4 acx = Load(packet->acx), acy = Load(packet->acy), acz = Load(packet->acz);
      const Float4 px = dy * acz - dz * acy, py = dz * acx - dx * acz, pz = dx * acy - dy * acx;
      const Float4 det = abx * px + aby * py + abz * pz;
      // det = -dot(direction, cross(ab, ac)): positive when the ray meets the front face. NaN lanes fail all.
      const Float4 invDet = one / det;
      const Float4 sx = ox - Load(packet->ax), sy = oy - Load(packet->ay), sz = oz - Load(packet->az);
      const Float4 u = (sx * px + sy * py + sz * pz) * invDet;
      const Float4 qx = sy * abz - sz * aby, qy = sz * abx - sx * abz, qz = sx * aby - sy * abx;
      const Float4 v = (dx * qx + dy * qy + dz * qz) * invDet;
      const Float4 t = (acx * qx + acy * qy + acz * qz) * invDet;
      const Mask4 facing = (det > zero) | ((det < zero) & backFaces);
      unsigned met = Bits(facing & (u >= low) & (u <= high) & (v >= low) & (u + v <= high) & (t >= zero) &
                          (t <= Splat(best)));
      for (; met != 0; met &= met - 1) {
        const int lane = __builtin_ctz(met);
        if (!(t[lane] <= best)) continue;  // a lane before it in this packet was nearer
        if (found && t[lane] == best && packet->id[lane] > found->id[foundLane]) continue;
        best = t[lane];
        found = packet;
        foundLane = lane;
        foundU = u[lane];
        foundV = v[lane];
        foundBack = det[lane] < 0.0f;
      }
    }
  }
  if (!found) return false;
  const Vector3 ab{found->abx[foundLane], found->aby[foundLane], found->abz[foundLane]};
  const Vector3 ac{found->acx[foundLane], found->acy[foundLane], found->acz[foundLane]};
  hit = {best, foundU, foundV, found->id[foundLane], Vector3::Cross(ab, ac), foundBack};
  return true;
}

bool TriangleBvh::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackFaces,
                          Hit& hit) const {
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx");
  if (wide) return SearchWide(origin, direction, maxDistance, hitBackFaces, hit);
#endif
  return Search<false>(origin, direction, maxDistance, hitBackFaces, hit);
}

#if defined(__x86_64__)
bool TriangleBvh::SearchWide(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitBackFaces,
                             Hit& hit) const {
  return Search<true>(origin, direction, maxDistance, hitBackFaces, hit);
}
#endif

void TriangleBvh::Overlapping(const Bounds& box, std::vector<int>& ids) const {
  if (Empty()) return;
  const Vector3 low = box.Min(), high = box.Max();
  const float lows[3] = {low.x, low.y, low.z}, highs[3] = {high.x, high.y, high.z};
  std::vector<int> pending{0};
  while (!pending.empty()) {
    const int child = pending.back();
    pending.pop_back();
    if (child >= 0) {
      const Node& node = m_nodes[child];
      for (int slot = 0; slot < kWidth; ++slot) {
        bool meets = true;  // an unused slot's inside-out box meets nothing
        for (int axis = 0; axis < 3 && meets; ++axis) {
          meets = node.planes[axis][slot] <= highs[axis] && node.planes[3 + axis][slot] >= lows[axis];
        }
        if (meets) pending.push_back(node.child[slot]);
      }
      continue;
    }
    const int code = ~child;
    const Packet* packet = &m_packets[code >> kLeafCountBits];
    for (const Packet* last = packet + (code & ((1 << kLeafCountBits) - 1)); packet <= last; ++packet) {
      for (int lane = 0; lane < 4; ++lane) {
        if (packet->id[lane] < 0) continue;
        const float a[3] = {packet->ax[lane], packet->ay[lane], packet->az[lane]};
        const float ab[3] = {packet->abx[lane], packet->aby[lane], packet->abz[lane]};
        const float ac[3] = {packet->acx[lane], packet->acy[lane], packet->acz[lane]};
        bool meets = true;
        for (int axis = 0; axis < 3 && meets; ++axis) {
          const float b = a[axis] + ab[axis], c = a[axis] + ac[axis];
          meets = std::min({a[axis], b, c}) <= highs[axis] && std::max({a[axis], b, c}) >= lows[axis];
        }
        if (meets) ids.push_back(packet->id[lane]);
      }
    }
  }
}

}  // namespace VornEngine
