/*
 * Rasterises simple shapes into one grid of coverage values and turns the grid into a sprite.
 * Shapes are given as a signed distance to their edge, which Ramp converts to coverage and Cover
 * merges into the grid. Arrows, polylines, arcs and dashes are all broken down into Line calls, so
 * they share its round ends.
 */
#include "platform/ui/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Color.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"

namespace VornEngine::UI {

using Point = IconPainter::Point;

namespace {

constexpr float kPixel = 1.0f / IconPainter::kSize;

// Clamping t to 0..1 makes points beyond an end measure to that end, which rounds the stroke's
// caps. A zero-length segment takes t = 0 and acts as a point.
float DistanceToSegment(Point p, Point a, Point b) {
  const Point ab = b - a;
  const float lengthSqr = ab.x * ab.x + ab.y * ab.y;
  const float t = lengthSqr > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSqr, 0.0f, 1.0f) : 0;
  const Point closest{a.x + ab.x * t, a.y + ab.y * t};
  return std::hypot(p.x - closest.x, p.y - closest.y);
}

// Coverage of a pixel whose centre lies `distance` inside (positive) or outside an edge: a one-pixel ramp.
float Ramp(float distance) { return std::clamp(distance / kPixel + 0.5f, 0.0f, 1.0f); }

Point OnEllipse(Point centre, Point radii, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  return {centre.x + radii.x * std::cos(radians), centre.y + radii.y * std::sin(radians)};
}

}  // namespace

template <class F>
void IconPainter::Cover(F coverage) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float& pixel = m_coverage[static_cast<std::size_t>(y * kSize + x)];
      // Taking the larger value keeps overlapping strokes from adding up, so joints show no
      // brighter spots and drawing order does not matter.
      pixel = std::max(pixel, coverage(Point{(x + 0.5f) * kPixel, (y + 0.5f) * kPixel}));
    }
  }
}

void IconPainter::Line(Point a, Point b, float width) {
  Cover([&](Point p) { return Ramp(width * 0.5f - DistanceToSegment(p, a, b)); });
}

void IconPainter::Arrow(Point a, Point b, float width) {
  Line(a, b, width);
  // From (0.2, 0.5) to (0.8, 0.5) the head strokes run back from the tip to (0.68, 0.572) and
  // (0.68, 0.428).
  const Point direction = (b - a).Normalized();
  const float head = 0.12f;
  const Point back{b.x - direction.x * head, b.y - direction.y * head};
  const Point side{-direction.y * head * 0.6f, direction.x * head * 0.6f};
  Line(b, back + side, width);
  Line(b, back - side, width);
}

void IconPainter::Polyline(const std::vector<Point>& points, bool closed, float width) {
  // Writing i + 1 on the left avoids the unsigned wrap that size() - 1 would give for an empty
  // list.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1], width);
  if (closed && points.size() > 2) Line(points.back(), points.front(), width);
}

void IconPainter::Circle(Point centre, float radius, float width) {
  Cover([&](Point p) {
    const float distance = std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius);
    return Ramp(width * 0.5f - distance);
  });
}

void IconPainter::Arc(Point centre, float radius, float fromDegrees, float toDegrees, float width) {
  EllipticArc(centre, {radius, radius}, fromDegrees, toDegrees, width);
}

void IconPainter::EllipticArc(Point centre, Point radii, float fromDegrees, float toDegrees, float width) {
  // The step count is fixed whatever the sweep: a 90-degree arc becomes 24 chords of 3.75 degrees.
  constexpr int kSteps = 24;
  std::vector<Point> points;
  for (int i = 0; i <= kSteps; ++i) {
    points.push_back(OnEllipse(centre, radii, fromDegrees + (toDegrees - fromDegrees) * i / kSteps));
  }
  Polyline(points, false, width);
}

void IconPainter::Dashed(Point a, Point b, float dash, float width) {
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  // Length 0.5 with dash 0.06 gives 4 dashes, the last ending at 0.42. A line shorter than one
  // dash still gets a single one, cut off at b.
  const int dashes = std::max(1, static_cast<int>(length / (2 * dash)));
  for (int i = 0; i < dashes; ++i) {
    const float from = (2 * i) * dash / length, to = std::min(1.0f, (2 * i + 1) * dash / length);
    Line(a + (b - a) * from, a + (b - a) * to, width);
  }
}

void IconPainter::Disc(Point centre, float radius) {
  Cover([&](Point p) { return Ramp(radius - std::hypot(p.x - centre.x, p.y - centre.y)); });
}

void IconPainter::Fill(const std::vector<Point>& points, float opacity) {
  Cover([&](Point p) {
    bool inside = false;
    float nearest = 1.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point a = points[i], b = points[j];
      // Each edge crossed to the right of the point flips the state. The half-open y test counts a
      // shared vertex once and skips horizontal edges, so the division is never by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      nearest = std::min(nearest, DistanceToSegment(p, a, b));
    }
    return opacity * Ramp(inside ? nearest : -nearest);
  });
}

VornEngine::Sprite* IconPainter::ToSprite(const std::string& name) const {
  auto* texture = VornEngine::Texture2D::Create(kSize, kSize, VornEngine::TextureFormat::RGBA32, false);
  texture->SetName(name);
  std::vector<VornEngine::Color> pixels;
  pixels.reserve(m_coverage.size());
  // The shape lives in alpha alone; colour stays white even where nothing was drawn.
  for (float alpha : m_coverage) pixels.push_back({1, 1, 1, alpha});
  texture->SetPixels(pixels);
  texture->Apply();
  VornEngine::Sprite* sprite = VornEngine::Sprite::Create(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f});
  sprite->SetName(name);
  return sprite;
}

}  // namespace VornEngine::UI
