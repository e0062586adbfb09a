/*
 * Smooths a mesh in two steps: the triangle list becomes a table of neighbours per vertex, then
 * each vertex in the region is blended towards the mean of its neighbours. The overloads that take
 * triangles build the table anew on each call and pass it on. For several iterations over
 * unchanged triangles, build it once and call the overload that takes a Network.
 */
#include "tools/sculpting/LaplacianFilterSmoothing.h"

#include <algorithm>

#include "platform/engine/Mathf.h"
#include "tools/sculpting/SculptStatus.h"

namespace Carvix::LaplacianFilterSmoothing {

using VornEngine::Vector3;

void VertConnections::Connect(int to) {
  // Triangles that share an edge report the same neighbour twice, and a repeat would count double
  // in the average. In triangles 0,1,2 and 0,2,3, vertex 0 meets 2 twice but stores it once.
  if (std::find(Connection.begin(), Connection.end(), to) == Connection.end()) Connection.push_back(to);
}

Network ReturnConnections(const std::vector<int>& triangles) {
  Network network;
  auto entry = [&](int index) -> VertConnections& {
    if (static_cast<std::size_t>(index) >= network.size()) network.resize(index + 1);
    if (!network[index]) network[index].emplace();
    return *network[index];
  };
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // Drops the whole triangle. An index past the vertex array can't be detected here, since only
    // triangles are known; the filter skips it.
    if (a < 0 || b < 0 || c < 0) continue;
    entry(a);
    entry(b);
    entry(c);
    entry(a).Connect(b);
    entry(a).Connect(c);
    entry(b).Connect(a);
    entry(b).Connect(c);
    entry(c).Connect(a);
    entry(c).Connect(b);
  }
  return network;
}

std::vector<Vector3> LaplacianFilter(const Network& network, const std::vector<Vector3>& origin, float intensity,
                                     const SculptingAttributes& atr) {
  SculptStatus::threadProgress = 0.0f;
  // Intensity 0.5 gives 0.075, so a vertex at 0 whose neighbours average 2 moves to 0.15.
  const float w = VornEngine::Mathf::Clamp01(intensity) * 0.15f;
  const SculptRegion region(atr);
  const bool reports = origin.size() >= 20000;
  std::vector<Vector3> result = origin;
  for (std::size_t k = 0; k < origin.size(); ++k) {
    if (!region.Inside(origin[k])) continue;
    // A vertex no triangle uses has no neighbours to move towards.
    if (k >= network.size() || !network[k] || network[k]->Connection.empty()) continue;
    Vector3 sum;
    int m = 0;
    for (int n : network[k]->Connection) {
      // The cast turns a negative index into a huge one, so this single test rejects both ends.
      if (static_cast<std::size_t>(n) >= origin.size()) continue;
      sum = sum + origin[n];
      ++m;
    }
    if (m == 0) continue;
    result[k] = origin[k] + (sum / static_cast<float>(m) - origin[k]) * w;
    if (reports) SculptStatus::threadProgress = static_cast<float>(k) / static_cast<float>(origin.size());
  }
  SculptStatus::threadProgress = 0.0f;
  return result;
}

std::vector<Vector3> LaplacianFilter(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                     float intensity) {
  return LaplacianFilter(ReturnConnections(triangles), vertices, intensity, SculptingAttributes::WholeMesh());
}

std::vector<Vector3> LaplacianFilter(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                     float intensity, const SculptingAttributes& atr) {
  return LaplacianFilter(ReturnConnections(triangles), vertices, intensity, atr);
}

}  // namespace Carvix::LaplacianFilterSmoothing
