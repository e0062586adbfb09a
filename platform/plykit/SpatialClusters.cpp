#include "platform/plykit/SpatialClusters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace Plykit {

using VornEngine::Vector3;

namespace {

struct CellKey {
  long long x, y, z;
  bool operator==(const CellKey&) const = default;
};

struct CellHash {
  std::size_t operator()(const CellKey& k) const {
    return std::hash<long long>()(k.x * 73856093LL ^ k.y * 19349663LL ^ k.z * 83492791LL);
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
  // Each cell heads a linked list through `nextInCell`, so no cell allocates.
  std::unordered_map<CellKey, size_t, CellHash> head;
  head.reserve(points.size());
  std::vector<size_t> nextInCell(points.size(), SIZE_MAX);
  std::vector<CellKey> cellOfPoint(points.size());
  for (size_t k = points.size(); k-- > 0;) {
    cellOfPoint[k] = {cellOf(points[k].x), cellOf(points[k].y), cellOf(points[k].z)};
    auto [it, added] = head.try_emplace(cellOfPoint[k], k);
    if (!added) {
      nextInCell[k] = it->second;
      it->second = k;
    }
  }
  float radiusSquared = radius * radius;
  std::vector<bool> assigned(points.size(), false);
  std::vector<std::vector<size_t>> clusters;
  std::vector<size_t> cluster;
  for (size_t seed = 0; seed < points.size(); ++seed) {
    if (assigned[seed]) continue;
    assigned[seed] = true;
    cluster.assign(1, seed);
    const CellKey& c = cellOfPoint[seed];
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy)
        for (long long dz = -1; dz <= 1; ++dz) {
          auto it = head.find({c.x + dx, c.y + dy, c.z + dz});
          if (it == head.end()) continue;
          for (size_t k = it->second; k != SIZE_MAX; k = nextInCell[k])
            if (!assigned[k] && (points[k] - points[seed]).SqrMagnitude() <= radiusSquared) {
              assigned[k] = true;
              cluster.push_back(k);
            }
        }
    if (cluster.size() >= 2) clusters.push_back(cluster);
  }
  return clusters;
}

}  // namespace Plykit
