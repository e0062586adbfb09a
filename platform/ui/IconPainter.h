#pragma once
// Draws icons in code: white line art on a transparent square picture, anti-aliased. Coordinates are
// in a 0..1 square, y up, so a drawing does not depend on the picture's size; widths are in the same units.

#include <string>
#include <vector>

#include "platform/engine/Vector2.h"

namespace VornEngine {
class Sprite;
}  // namespace VornEngine

namespace VornEngine::UI {

class IconPainter {
 public:
  using Point = VornEngine::Vector2;
  static constexpr int kSize = 96;
  // The usual stroke width.
  static constexpr float kStroke = 0.045f;

  // ---- Strokes ----
  void Line(Point a, Point b, float width = kStroke);
  // A line with a head of two strokes at b.
  void Arrow(Point a, Point b, float width = kStroke);
  // Strokes between consecutive points, closing back to the first when closed.
  void Polyline(const std::vector<Point>& points, bool closed, float width = kStroke);
  void Circle(Point centre, float radius, float width = kStroke);
  // An arc from one angle to the other, in degrees counter-clockwise from +x.
  void Arc(Point centre, float radius, float fromDegrees, float toDegrees, float width = kStroke);
  // The same along an ellipse of the given half-widths in x and y: a circle seen at a slant.
  void EllipticArc(Point centre, Point radii, float fromDegrees, float toDegrees, float width = kStroke);
  // A dashed line of dashes and gaps each `dash` long.
  void Dashed(Point a, Point b, float dash = 0.06f, float width = kStroke * 0.7f);

  // ---- Fills ----
  void Disc(Point centre, float radius);
  // A convex or concave polygon, filled by the even-odd rule, at the given opacity.
  void Fill(const std::vector<Point>& points, float opacity = 1.0f);

  // Opacity of each pixel, row by row from the bottom, kSize * kSize of them.
  const std::vector<float>& Coverage() const { return m_coverage; }
  // The picture as a sprite named `name`, white at each pixel's coverage.
  VornEngine::Sprite* ToSprite(const std::string& name) const;

 private:
  // Covers each pixel by `coverage(centre)` where that is larger than what it has.
  template <class F>
  void Cover(F coverage);

  std::vector<float> m_coverage = std::vector<float>(kSize * kSize, 0.0f);
};

}  // namespace VornEngine::UI
