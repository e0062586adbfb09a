#include "platform/plykit/Triangulation.h"

#include "platform/plykit/UvProjection.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

Vector3 LoopNormal(const std::vector<Vector3>& loop) {
  Vector3 sum;
  for (size_t k = 0; k < loop.size(); ++k) {
    const Vector3& a = loop[k];
    const Vector3& b = loop[(k + 1) % loop.size()];
    sum.x += (a.y - b.y) * (a.z + b.z);
    sum.y += (a.z - b.z) * (a.x + b.x);
    sum.z += (a.x - b.x) * (a.y + b.y);
  }
  // Newell's sum equals the sum of the fan's (b - a) x (c - a), so it points like the face normal.
  return sum.Normalized();
}

std::optional<std::vector<int>> TriangulateLoop(const std::vector<Vector3>& loop, const Vector3& normal) {
  int n = static_cast<int>(loop.size());
  if (n < 3) return std::nullopt;
  std::vector<int> all(n);
  for (int k = 0; k < n; ++k) all[k] = k;
  std::vector<Vector2> p = PlanarProject(loop, all, normal);
  float area = 0;
  for (int k = 0; k < n; ++k) area += p[k].x * p[(k + 1) % n].y - p[(k + 1) % n].x * p[k].y;
  if (area == 0) return std::nullopt;
  float sign = area > 0 ? 1.0f : -1.0f;  // the loop's own turning direction in the plane
  std::vector<int> remaining = all;
  std::vector<int> triangles;
  triangles.reserve(3 * (n - 2));
  while (remaining.size() > 3) {
    int m = static_cast<int>(remaining.size());
    bool clipped = false;
    for (int k = 0; k < m; ++k) {
      int a = remaining[(k + m - 1) % m], b = remaining[k], c = remaining[(k + 1) % m];
      if (Cross(p[a], p[b], p[c]) * sign <= 0) continue;
      bool inside = false;
      for (int other : remaining) {
        if (other == a || other == b || other == c || p[other] == p[a] || p[other] == p[b] || p[other] == p[c])
          continue;
        if (Cross(p[a], p[b], p[other]) * sign >= 0 && Cross(p[b], p[c], p[other]) * sign >= 0 &&
            Cross(p[c], p[a], p[other]) * sign >= 0) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      triangles.insert(triangles.end(), {a, b, c});
      remaining.erase(remaining.begin() + k);
      clipped = true;
      break;
    }
    if (!clipped) return std::nullopt;
  }
  if (Cross(p[remaining[0]], p[remaining[1]], p[remaining[2]]) * sign <= 0) return std::nullopt;
  triangles.insert(triangles.end(), remaining.begin(), remaining.end());
  return triangles;
}

std::optional<std::vector<int>> TriangulateLoop(const std::vector<Vertex>& loop, const Vector3& normal) {
  std::vector<Vector3> positions;
  positions.reserve(loop.size());
  for (const Vertex& v : loop) positions.push_back(v.position);
  return TriangulateLoop(positions, normal);
}

}  // namespace Plykit
