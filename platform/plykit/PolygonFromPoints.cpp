#include "platform/plykit/PolygonFromPoints.h"

#include <cmath>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/plykit/ShapeBuilder.h"
#include "platform/plykit/Triangulation.h"
#include "platform/plykit/UvProjection.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool OnSegment(const Vector2& a, const Vector2& b, const Vector2& p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Closed segments that share any point, touching included.
bool SegmentsMeet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
         (d4 == 0 && OnSegment(a, b, d));
}

// A simple outline: no zero-length edge, no edge folding back onto its neighbour, no two other edges meeting.
bool IsSimple(const std::vector<Vector2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % n];
    const Vector2& c = p[(i + 2) % n];
    if (a == b) return false;
    if (Cross(a, b, c) == 0 && Vector2::Dot(b - a, c - b) < 0) return false;
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsMeet(a, b, p[j], p[(j + 1) % n])) return false;
    }
  }
  return true;
}

}  // namespace

bool CreateShapeFromPolygon(PolyMesh& mesh, std::span<const Vector3> points, float extrude, bool flipNormals) {
  if (points.size() < 3 || !std::isfinite(extrude)) return false;
  std::vector<Vector3> loop(points.begin(), points.end());
  for (const Vector3& p : loop)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  Vector3 winding = LoopNormal(loop);
  if (winding == Vector3::zero) return false;
  std::vector<int> all(loop.size());
  for (size_t k = 0; k < loop.size(); ++k) all[k] = static_cast<int>(k);
  if (!IsSimple(PlanarProject(loop, all, winding)) || !TriangulateLoop(loop, winding)) return false;

  Vector3 n = winding.y < 0 ? -winding : winding;
  float flip = flipNormals ? -1.0f : 1.0f;
  ShapeBuilder b;
  if (extrude == 0) {
    b.AddPolygon(loop, n * flip);
  } else {
    // Away from the solid: the offset cap faces the way it was extruded, the cap on the points the other way.
    Vector3 out = extrude > 0 ? n : -n;
    Vector3 offset = n * extrude;
    std::vector<Vector3> top;
    for (const Vector3& p : loop) top.push_back(p + offset);
    b.AddPolygon(loop, -out * flip);
    b.AddPolygon(top, out * flip);
    for (size_t k = 0; k < loop.size(); ++k) {
      const Vector3& p = loop[k];
      const Vector3& q = loop[(k + 1) % loop.size()];
      // The loop turns counter-clockwise about its winding normal, so edge x winding points out of the polygon.
      Vector3 side[4] = {p, q, q + offset, p + offset};
      b.AddPolygon(side, Vector3::Cross(q - p, winding) * flip);
    }
  }
  b.BuildInto(mesh);
  return true;
}

}  // namespace Plykit
