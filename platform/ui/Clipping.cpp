/*
 * Turns clippers in the hierarchy into one rectangle in a chosen space and cuts triangles to such
 * a rectangle. ClipRectFor walks up from an object and narrows the result with Intersect; RectIn
 * brings a rectangle into the space's coordinates. Overlaps tests two rectangles against each
 * other, and ClipTriangle cuts geometry whose positions must be in the same space as the clip.
 */
#include "platform/ui/Clipping.h"

#include <algorithm>
#include <array>

#include "platform/engine/SceneObject.h"
#include "platform/ui/IClipper.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

VornEngine::Rect Clipping::RectIn(const RectTransform& rect, const RectTransform& space) {
  std::array<Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  // All four corners are converted, since a rotation between the spaces can make any of them the
  // extreme one. The result is the enclosing upright box, larger than the rectangle itself when
  // rotated.
  const Matrix4x4 toSpace = space.WorldToLocalMatrix();
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector3 p = toSpace.MultiplyPoint3x4(corners[i]);
    // The first corner seeds the bounds. Starting from the zeros above would wrongly pull the
    // origin into every box.
    xMin = i == 0 ? p.x : std::min(xMin, p.x);
    yMin = i == 0 ? p.y : std::min(yMin, p.y);
    xMax = i == 0 ? p.x : std::max(xMax, p.x);
    yMax = i == 0 ? p.y : std::max(yMax, p.y);
  }
  return VornEngine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

std::optional<VornEngine::Rect> Clipping::ClipRectFor(const VornEngine::SceneObject& object, const RectTransform& space) {
  std::optional<VornEngine::Rect> clip;
  const VornEngine::SceneObject* spaceObject = space.SceneObject();
  // A graphic on the space's own object (a nested canvas that sorts itself) is outside every clipper above it:
  // walking on would clip it by its outer canvas's masks while its children, which stop here, are not.
  if (&object == spaceObject) return clip;
  for (const VornEngine::Transform* t = object.Transform()->Parent(); t; t = t->Parent()) {
    for (const Component* component : t->SceneObject()->GetComponents()) {
      const auto* clipper = dynamic_cast<const IClipper*>(component);
      if (!clipper || !clipper->IsClipping()) continue;
      const VornEngine::Rect r = clipper->ClippingRectIn(space);
      // The first clipper found sets the rectangle and later ones can only shrink it. No value
      // means unclipped, which differs from an empty rectangle, where nothing shows.
      clip = clip ? Intersect(*clip, r) : r;
    }
    // Checked after the components, so clippers on the space's own object still count.
    if (t->SceneObject() == spaceObject) break;
  }
  return clip;
}

VornEngine::Rect Clipping::Intersect(const VornEngine::Rect& a, const VornEngine::Rect& b) {
  const float xMin = std::max(a.XMin(), b.XMin());
  const float yMin = std::max(a.YMin(), b.YMin());
  // The far edge never falls below the near one: spans 0..10 and 20..30 give xMin 20 and xMax 20,
  // a width of 0 instead of -10.
  const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
  const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
  return VornEngine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

// Touching edges count as overlapping, so 0..10 meets 10..20. An empty b overlaps nothing, which
// matches the empty result of Intersect.
bool Clipping::Overlaps(const VornEngine::Rect& a, const VornEngine::Rect& b) {
  return a.XMin() <= b.XMax() && b.XMin() <= a.XMax() && a.YMin() <= b.YMax() && b.YMin() <= a.YMax() &&
         b.width > 0 && b.height > 0;
}

namespace {
UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t) {
  const Color ca = a.color;
  const Color cb = b.color;
  return UIVertex{Vector3::LerpUnclamped(a.position, b.position, t), Color::LerpUnclamped(ca, cb, t),
                  Vector2::LerpUnclamped(a.uv0, b.uv0, t)};
}

// One Sutherland-Hodgman pass: keeps the side of the line where inside(v) >= 0.
template <class Distance>
void ClipAgainst(std::vector<UIVertex>& polygon, std::vector<UIVertex>& scratch, Distance distance) {
  scratch.clear();
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const UIVertex& current = polygon[i];
    const UIVertex& next = polygon[(i + 1) % n];
    const float dc = distance(current);
    const float dn = distance(next);
    if (dc >= 0) scratch.push_back(current);
    // An edge that crosses the line adds the crossing point. Distances 3 and -1 give t = 3 / 4,
    // three quarters of the way to next. The signs differ here, so the divisor cannot be zero.
    if ((dc >= 0) != (dn >= 0)) scratch.push_back(Lerp(current, next, dc / (dc - dn)));
  }
  polygon.swap(scratch);
}
}  // namespace

void Clipping::ClipTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c, const VornEngine::Rect& clip,
                            std::vector<UIVertex>& out) {
  // Kept between calls to save allocations, one pair per thread. The corners are copied in before
  // out grows, so a, b and c may refer to elements of out.
  static thread_local std::vector<UIVertex> polygon;
  static thread_local std::vector<UIVertex> scratch;
  polygon.assign({a, b, c});
  const float xMin = clip.XMin(), xMax = clip.XMax(), yMin = clip.YMin(), yMax = clip.YMax();
  ClipAgainst(polygon, scratch, [&](const UIVertex& v) { return v.position.x - xMin; });
  // Each pass works on what the previous one left; once fewer than three corners remain there is
  // no area to cut.
  if (polygon.size() >= 3) ClipAgainst(polygon, scratch, [&](const UIVertex& v) { return xMax - v.position.x; });
  if (polygon.size() >= 3) ClipAgainst(polygon, scratch, [&](const UIVertex& v) { return v.position.y - yMin; });
  if (polygon.size() >= 3) ClipAgainst(polygon, scratch, [&](const UIVertex& v) { return yMax - v.position.y; });
  // The remaining polygon is convex, so a fan from its first corner covers it: five corners give
  // three triangles. Writing i + 1 < size also holds for an empty polygon, where size - 1 would
  // wrap around.
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    out.push_back(polygon[0]);
    out.push_back(polygon[i]);
    out.push_back(polygon[i + 1]);
  }
}

}  // namespace VornEngine::UI
