#include "platform/plykit/Triangulation.h"

#include "platform/plykit/UvProjection.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The sine below which a corner counts as lying on the line through its neighbours. A point added on an edge (a
// midpoint, a slid corner) is on that line only up to rounding, which leaves its cross product a hair either side of
// zero: clipped as an ear, it made a triangle of no area.
constexpr float kFlatCorner = 1e-5f;

bool IsFlat(const Vector2& a, const Vector2& b, const Vector2& c, float turn) {
  return turn <= kFlatCorner * (b - a).Magnitude() * (c - b).Magnitude();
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
  const auto flatAt = [&](int k) {
    const int m = static_cast<int>(remaining.size());
    const int a = remaining[(k + m - 1) % m], b = remaining[k], c = remaining[(k + 1) % m];
    const float turn = Cross(p[a], p[b], p[c]) * sign;
    return turn > 0 && IsFlat(p[a], p[b], p[c], turn);
  };
  // The corner of remaining[k] as an ear: convex, and no other point of the loop inside or on it.
  const auto isEar = [&](int k, bool flatAllowed) {
    const int m = static_cast<int>(remaining.size());
    const int a = remaining[(k + m - 1) % m], b = remaining[k], c = remaining[(k + 1) % m];
    const float turn = Cross(p[a], p[b], p[c]) * sign;
    if (turn <= 0 || (!flatAllowed && IsFlat(p[a], p[b], p[c], turn))) return false;
    for (int other : remaining) {
      if (other == a || other == b || other == c || p[other] == p[a] || p[other] == p[b] || p[other] == p[c])
        continue;
      if (Cross(p[a], p[b], p[other]) * sign >= 0 && Cross(p[b], p[c], p[other]) * sign >= 0 &&
          Cross(p[c], p[a], p[other]) * sign >= 0)
        return false;
    }
    return true;
  };
  while (remaining.size() > 3) {
    const int m = static_cast<int>(remaining.size());
    // A flat corner stays flat until an ear beside it is clipped, and the last three corners must not be flat: ears
    // beside a flat corner go first, then other ears, and flat ones only when nothing else can be clipped, so a loop
    // that has a triangulation keeps one.
    bool anyFlat = false;
    for (int k = 0; k < m && !anyFlat; ++k) anyFlat = flatAt(k);
    int ear = -1;
    for (int pass = anyFlat ? 0 : 1; pass < 3 && ear < 0; ++pass)
      for (int k = 0; k < m && ear < 0; ++k)
        if ((pass > 0 || flatAt((k + m - 1) % m) || flatAt((k + 1) % m)) && isEar(k, pass == 2)) ear = k;
    if (ear < 0) return std::nullopt;
    triangles.insert(triangles.end(), {remaining[(ear + m - 1) % m], remaining[ear], remaining[(ear + 1) % m]});
    remaining.erase(remaining.begin() + ear);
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
