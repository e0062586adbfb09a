/*
 * Builds axis-aligned boxes around 2D points and answers containment and overlap questions. Point
 * input goes through MinMax, whose result SetMinMax turns into a centre and a size. Edges are
 * worked out from the centre and half size when needed, so the public centre can be moved without
 * updating anything else.
 */
#include "mesh/PKBounds2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;

namespace {

// Minimum and maximum over the points picked by `pick(i)` for i below count; false when there are none.
template <class Pick>
bool MinMax(int count, Pick pick, Vector2& min, Vector2& max) {
  // With no points min and max are left untouched, so callers must check the result before using
  // them.
  if (count <= 0) return false;
  // Starting from the first point rather than zero keeps boxes right that do not include the
  // origin: for x values -3 and -1 the maximum is -1, not 0.
  min = max = pick(0);
  for (int i = 1; i < count; ++i) {
    const Vector2 p = pick(i);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return true;
}

}  // namespace

PKBounds2D::PKBounds2D(Vector2 center_, Vector2 size_) : center(center_) { SetSize(size_); }

PKBounds2D::PKBounds2D(const std::vector<Vector2>& points) { SetWithPoints(points); }

PKBounds2D::PKBounds2D(const std::vector<Vector2>& points, const std::vector<int>& indexes) {
  SetWithPoints(points, indexes);
}

PKBounds2D::PKBounds2D(const Vector2* points, int length) {
  Vector2 min, max;
  // With no points the members keep their default values.
  if (MinMax(length, [&](int i) { return points[i]; }, min, max)) SetMinMax(min, max);
}

PKBounds2D::PKBounds2D(const std::vector<VornEngine::Vector3>& positions, const std::vector<Plykit::Edge>& edges) {
  Vector2 min, max;
  const auto end = [&](int i) {
    // Edge ends are numbered in pairs, a then b: i = 5 reads edges[2].b. The z coordinate is
    // dropped.
    const VornEngine::Vector3& p = positions[i % 2 == 0 ? edges[i / 2].a : edges[i / 2].b];
    return Vector2{p.x, p.y};
  };
  if (MinMax(static_cast<int>(edges.size() * 2), end, min, max)) SetMinMax(min, max);
}

// Size and extents must change together, because ContainsPoint and corners read the extents while
// Intersects reads the size.
void PKBounds2D::SetSize(Vector2 value) {
  m_Size = value;
  m_Extents = value * 0.5f;
}

void PKBounds2D::SetMinMax(Vector2 min, Vector2 max) {
  // For min (1, 2) and max (5, 4) the centre is (3, 3), the size (4, 2) and the extents (2, 1).
  center = (min + max) * 0.5f;
  SetSize(max - min);
}

std::vector<Vector2> PKBounds2D::corners() const {
  const float left = center.x - m_Extents.x, right = center.x + m_Extents.x;
  // Top is the larger y.
  const float top = center.y + m_Extents.y, bottom = center.y - m_Extents.y;
  return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

void PKBounds2D::SetWithPoints(const std::vector<Vector2>& points) {
  Vector2 min, max;
  if (MinMax(static_cast<int>(points.size()), [&](int i) { return points[i]; }, min, max)) {
    SetMinMax(min, max);
  } else {
    // The box may hold values from earlier points, so an empty list has to clear it explicitly.
    center = {};
    SetSize({});
  }
}

void PKBounds2D::SetWithPoints(const std::vector<Vector2>& points, const std::vector<int>& indexes) {
  Vector2 min, max;
  // Only listed points count, and repeated indexes change nothing. Each index must be valid for
  // the point list.
  if (MinMax(static_cast<int>(indexes.size()), [&](int i) { return points[indexes[i]]; }, min, max)) {
    SetMinMax(min, max);
  } else {
    center = {};
    SetSize({});
  }
}

bool PKBounds2D::ContainsPoint(Vector2 p) const {
  // A box of zero size contains just its centre.
  return p.x >= center.x - m_Extents.x && p.x <= center.x + m_Extents.x && p.y >= center.y - m_Extents.y &&
         p.y <= center.y + m_Extents.y;
}

bool PKBounds2D::Intersects(const PKBounds2D& bounds) const {
  // Twice the centre distance against the sum of the sizes saves halving both. Widths 4 and 2 with
  // centres 3 apart give 6 < 6, which is false, so boxes that merely touch do not intersect.
  return 2 * std::abs(center.x - bounds.center.x) < m_Size.x + bounds.m_Size.x &&
         2 * std::abs(center.y - bounds.center.y) < m_Size.y + bounds.m_Size.y;
}

bool PKBounds2D::Intersects(const VornEngine::Rect& rect) const {
  // The rectangle is given by its corner and the box by its centre: x 2 with width 4 becomes
  // centre 4.
  return Intersects(PKBounds2D({rect.x + rect.width / 2, rect.y + rect.height / 2}, {rect.width, rect.height}));
}

Vector2 PKBounds2D::Center(const std::vector<Vector2>& points) { return PKBounds2D(points).center; }

Vector2 PKBounds2D::Center(const std::vector<Vector2>& points, const std::vector<int>& indexes) {
  return PKBounds2D(points, indexes).center;
}

Vector2 PKBounds2D::Center(const std::vector<VornEngine::Vector4>& points, const std::vector<int>& indexes) {
  Vector2 min, max;
  // Only x and y of the four components are used.
  const auto pick = [&](int i) { return Vector2{points[indexes[i]].x, points[indexes[i]].y}; };
  if (!MinMax(static_cast<int>(indexes.size()), pick, min, max)) return {};
  return (min + max) * 0.5f;
}

Vector2 PKBounds2D::Size(const std::vector<Vector2>& points, const std::vector<int>& indexes) {
  return PKBounds2D(points, indexes).size();
}

std::string PKBounds2D::ToString() const {
  return "[cen: " + center.ToString() + " size: " + m_Size.ToString() + "]";
}

}  // namespace Arbelt::PlykitIntegration
