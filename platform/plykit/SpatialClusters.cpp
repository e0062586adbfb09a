#include "platform/plykit/SpatialClusters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/plykit/FlatTable.h"

namespace Plykit {

using VornEngine::Vector3;

namespace {

struct CellKey {
  long long x, y, z;
  bool operator==(const CellKey&) const = default;
};

struct CellHash {
  std::size_t operator()(const CellKey& k) const {
    uint64_t h = static_cast<uint64_t>(k.x);
    h = h * 0x100000001B3ull + static_cast<uint64_t>(k.y);
    return static_cast<std::size_t>(h * 0x100000001B3ull + static_cast<uint64_t>(k.z));
  }
};

}  // namespace

std::vector<std::vector<size_t>> ClusterPoints(const std::vector<Vector3>& points, float radius) {
  float cell = std::max(radius, 1e-5f);
  auto cellOf = [&](float c) {
    double value = std::floor(static_cast<double>(c) / cell);
    if (!(value > -1e15)) value = -1e15;  // non-finite coordinates share the outermost cells
    if (value > 1e15) value = 1e15;
    return static_cast<long long>(value);
  };
  // A point's neighbours lie in the 3 x 3 x 3 cells around its own. Cells are bucketed in pairs along each axis, so
  // those 27 cells fall in 8 buckets chosen by the parity of the point's cell: 8 look-ups per seed instead of 27.
  // Each bucket heads a linked list through `nextInBucket`, so no bucket allocates.
  auto bucketOf = [](const CellKey& c) { return CellKey{c.x >> 1, c.y >> 1, c.z >> 1}; };
  FlatTable<CellKey, size_t, CellHash> head;
  std::vector<size_t> nextInBucket(points.size(), SIZE_MAX);
  std::vector<CellKey> cellOfPoint(points.size());
  for (size_t k = points.size(); k-- > 0;) {
    cellOfPoint[k] = {cellOf(points[k].x), cellOf(points[k].y), cellOf(points[k].z)};
    auto [first, added] = head.TryEmplace(bucketOf(cellOfPoint[k]), k);
    if (!added) {
      nextInBucket[k] = *first;
      *first = k;
    }
  }
  float radiusSquared = radius * radius;
  std::vector<char> assigned(points.size(), 0);
  std::vector<std::vector<size_t>> clusters;
  std::vector<size_t> cluster;
  for (size_t seed = 0; seed < points.size(); ++seed) {
    if (assigned[seed]) continue;
    assigned[seed] = 1;
    cluster.assign(1, seed);
    const CellKey& c = cellOfPoint[seed];
    auto neighbour = [&](size_t k) {
      const CellKey& o = cellOfPoint[k];
      return o.x - c.x >= -1 && o.x - c.x <= 1 && o.y - c.y >= -1 && o.y - c.y <= 1 && o.z - c.z >= -1 &&
             o.z - c.z <= 1 && (points[k] - points[seed]).SqrMagnitude() <= radiusSquared;
    };
    for (long long bx : {(c.x - 1) >> 1, (c.x + 1) >> 1})
      for (long long by : {(c.y - 1) >> 1, (c.y + 1) >> 1})
        for (long long bz : {(c.z - 1) >> 1, (c.z + 1) >> 1}) {
          const size_t* first = head.Find({bx, by, bz});
          if (!first) continue;
          for (size_t k = *first; k != SIZE_MAX; k = nextInBucket[k])
            if (!assigned[k] && neighbour(k)) cluster.push_back(k);
        }
    // Members in cell order (x slowest, then y, then z), each cell's in point order.
    std::sort(cluster.begin() + 1, cluster.end(), [&](size_t a, size_t b) {
      const CellKey& p = cellOfPoint[a];
      const CellKey& q = cellOfPoint[b];
      if (p.x != q.x) return p.x < q.x;
      if (p.y != q.y) return p.y < q.y;
      if (p.z != q.z) return p.z < q.z;
      return a < b;
    });
    for (size_t k : cluster) assigned[k] = 1;
    if (cluster.size() >= 2) clusters.push_back(cluster);
  }
  return clusters;
}

}  // namespace Plykit
