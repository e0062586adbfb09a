/*
 * Keeps an image's sprite and drawing settings and builds its mesh from them. Setters ignore
 * unchanged values and otherwise mark the graphic dirty: Changed marks everything, while settings
 * that only reshape the mesh mark just the vertices. OnPopulateMesh then pairs the target
 * rectangle with the sprite's uv rectangle and passes both to one of the helpers for a plain quad,
 * a nine-slice or a partial fill. PixelsPerUnit converts sprite pixels to canvas units for layout,
 * native size and border widths alike.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace VornEngine::UI {

// ---- Picture ----

void Image::SetSprite(VornEngine::Sprite* sprite) {
  if (m_sprite.Get() == sprite) return;
  m_sprite = sprite;
  Changed();
}

void Image::SetOverrideSprite(VornEngine::Sprite* sprite) {
  if (m_overrideSprite.Get() == sprite) return;
  m_overrideSprite = sprite;
  Changed();
}

VornEngine::Sprite* Image::ActiveSprite() const {
  if (VornEngine::Sprite* over = m_overrideSprite.Get()) return over;
  return m_sprite.Get();
}

VornEngine::Texture* Image::MainTexture() const {
  const VornEngine::Sprite* sprite = ActiveSprite();
  return sprite ? sprite->Texture() : nullptr;
}

// ---- Drawing settings ----

void Image::SetType(Type type) {
  // The type also decides the preferred size, through PreferredPixels, so a change has to reach
  // layout and not just the vertices.
  if (m_type == type) return;
  m_type = type;
  Changed();
}

void Image::SetFillCenter(bool value) {
  if (m_fillCenter == value) return;
  m_fillCenter = value;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  if (m_preserveAspect == value) return;
  m_preserveAspect = value;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
  // The value ends up in a divisor when OnPopulateMesh sizes the borders, so zero must not get in;
  // the throw comes before any state changes.
  if (!std::isfinite(value) || value <= 0) {
    throw ArgumentException("The pixels-per-unit multiplier must be a finite number above 0.", "value");
  }
  if (m_pixelsPerUnitMultiplier == value) return;
  m_pixelsPerUnitMultiplier = value;
  Changed();
}

void Image::SetFillMethod(FillMethod method) {
  if (m_fillMethod == method) return;
  m_fillMethod = method;
  // Origins are numbered per method: 1 is Right for Horizontal but TopLeft for Radial90. The old
  // number would mean another side, so set the method first and the origin after it.
  m_fillOrigin = 0;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  // Not range-checked here. When drawing, the radial methods clamp it to 0..3, and the linear ones
  // treat anything but 1 as left or bottom.
  if (m_fillOrigin == origin) return;
  m_fillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  if (!std::isfinite(amount)) return;
  // Clamping before the comparison means that 1.5 on an already full image changes nothing and
  // triggers no rebuild.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (m_fillAmount == amount) return;
  m_fillAmount = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  if (m_fillClockwise == value) return;
  m_fillClockwise = value;
  SetVerticesDirty();
}

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels span
// 32 canvas units. Without a sprite or a canvas, 100 stands in for the absent value.
float Image::PixelsPerUnit() const {
  const VornEngine::Sprite* sprite = ActiveSprite();
  const float spritePixels = sprite ? sprite->PixelsPerUnit() : 100.0f;
  const UI::Canvas* canvas = Canvas();
  const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
  return spritePixels / reference;
}

void Image::SetNativeSize() {
  const VornEngine::Sprite* sprite = ActiveSprite();
  UI::RectTransform* rect = RectTransform();
  if (!sprite || !rect) return;
  const float ppu = PixelsPerUnit();
  // Size delta is measured relative to the distance between the anchors, so they are brought
  // together first to make it the full size. A 128-pixel width at 2 pixels per unit becomes 64.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta({sprite->Rect().width / ppu, sprite->Rect().height / ppu});
  SetAllDirty();
}

// ---- Layout ----

namespace {
// Sliced and tiled images need only their borders.
Vector2 PreferredPixels(const VornEngine::Sprite& sprite, Image::Type type) {
  if (type == Image::Type::Sliced || type == Image::Type::Tiled) {
    const Vector4 b = sprite.Border();
    // Left plus right, and bottom plus top: borders of 8, 4, 8, 4 need 16 by 8 pixels.
    return {b.x + b.z, b.y + b.w};
  }
  return sprite.Rect().Size();
}
}  // namespace

float Image::PreferredWidth() const {
  const VornEngine::Sprite* sprite = ActiveSprite();
  // Zero without a sprite is still an opinion to the layout, unlike the negative flexible sizes.
  return sprite ? PreferredPixels(*sprite, m_type).x / PixelsPerUnit() : 0;
}

float Image::PreferredHeight() const {
  const VornEngine::Sprite* sprite = ActiveSprite();
  return sprite ? PreferredPixels(*sprite, m_type).y / PixelsPerUnit() : 0;
}

void Image::Changed() {
  SetAllDirty();
}

// ---- Mesh ----

namespace {

// A rectangle to draw and the part of the texture that covers it; UVAt maps points from the first
// to the second.
struct Corners {
  VornEngine::Rect position;
  VornEngine::Rect uv;
};

void AddQuad(VertexHelper& helper, const Corners& c, const Color32& color) { helper.AddRectQuad(c.position, c.uv, color); }

// The uv rectangle of the sprite in its texture; the whole texture without a sprite.
VornEngine::Rect SpriteUV(const VornEngine::Sprite* sprite) {
  const VornEngine::Texture2D* texture = sprite ? sprite->Texture() : nullptr;
  // A texture without width or height would cause a division by zero below.
  if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
  const VornEngine::Rect r = sprite->TextureRect();
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

// Interpolates linearly, so a shape cut out of the rectangle shows the matching part of the
// picture instead of a squeezed whole. A rectangle with no extent on an axis uses its lower uv
// edge there.
Vector2 UVAt(const Corners& c, float x, float y) {
  const float tx = c.position.width != 0 ? (x - c.position.x) / c.position.width : 0;
  const float ty = c.position.height != 0 ? (y - c.position.y) / c.position.height : 0;
  return {c.uv.x + tx * c.uv.width, c.uv.y + ty * c.uv.height};
}

void AddSliced(VertexHelper& helper, const Corners& whole, const VornEngine::Sprite& sprite, float unitsPerPixel,
               bool fillCenter, const Color32& color) {
  const Vector4 b = sprite.Border();  // left, bottom, right, top in pixels
  const VornEngine::Rect& p = whole.position;
  float left = b.x * unitsPerPixel, bottom = b.y * unitsPerPixel, right = b.z * unitsPerPixel, top = b.w * unitsPerPixel;
  // Borders wider than the rectangle shrink together so the edges still meet.
  if (left + right > p.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 get the factor 0.5 and become 15 and 5, keeping their
    // proportion.
    const float f = p.width / (left + right);
    left *= f;
    right *= f;
  }
  if (bottom + top > p.height && bottom + top > 0) {
    const float f = p.height / (bottom + top);
    bottom *= f;
    top *= f;
  }
  const VornEngine::Rect spriteRect = sprite.Rect();
  const VornEngine::Rect& uv = whole.uv;
  const std::array<float, 4> xs{p.XMin(), p.XMin() + left, p.XMax() - right, p.XMax()};
  const std::array<float, 4> ys{p.YMin(), p.YMin() + bottom, p.YMax() - top, p.YMax()};
  // The uv cuts use the sprite's own border pixels, not the shrunken widths, so a squeezed border
  // still shows all of its art.
  const std::array<float, 4> us{uv.XMin(), uv.XMin() + uv.width * b.x / spriteRect.width,
                                uv.XMax() - uv.width * b.z / spriteRect.width, uv.XMax()};
  const std::array<float, 4> vs{uv.YMin(), uv.YMin() + uv.height * b.y / spriteRect.height,
                                uv.YMax() - uv.height * b.w / spriteRect.height, uv.YMax()};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (!fillCenter && i == 1 && j == 1) continue;
      // Cells without area are skipped, such as those of a zero border or the middle column once
      // the borders have shrunk to meet.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      AddQuad(helper, Corners{VornEngine::Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                              VornEngine::Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1])},
              color);
    }
  }
}

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Where the ray from the centre at the angle leaves the rectangle.
Vector2 BoundaryAt(const VornEngine::Rect& r, Vector2 c, float degrees) {
  const float dx = std::cos(degrees * kDegrees);
  const float dy = std::sin(degrees * kDegrees);
  float t = INFINITY;
  if (dx > 1e-6f) t = std::min(t, (r.XMax() - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.XMin() - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.YMax() - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.YMin() - c.y) / dy);
  if (!std::isfinite(t)) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

// A fan from the centre over the part of the rectangle swept from the start angle (degrees, counter-clockwise
// positive).
void AddRadial(VertexHelper& helper, const Corners& c, Vector2 centre, float start, float sweep, const Color32& color) {
  if (sweep == 0) return;
  const VornEngine::Rect& r = c.position;
  struct Point {
    float along;
    Vector2 p;
  };
  std::vector<Point> points;
  points.push_back({0, BoundaryAt(r, centre, start)});
  const float span = std::fabs(sweep);
  for (Vector2 corner : {r.Min(), Vector2{r.XMin(), r.YMax()}, r.Max(), Vector2{r.XMax(), r.YMin()}}) {
    const Vector2 d = corner - centre;
    // A centre lying on this corner, as with Radial90, has no direction to it and is already the
    // fan's hub.
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
    const float angle = std::atan2(d.y, d.x) / kDegrees;
    // Angles become distances travelled in the sweep's direction, in 0..360, so one sort serves
    // both directions. For a square from the bottom (-90) with sweep -180, the bottom-left corner
    // at -135 lies 45 along and the top-left 135 along; the other two, at 225 and 315, fall
    // outside.
    float along = sweep > 0 ? angle - start : start - angle;
    along = std::fmod(along, 360.0f);
    if (along < 0) along += 360.0f;
    if (along > 0 && along < span) points.push_back({along, corner});
  }
  // The start point stays in front of the sorted corners, and the end point is added after them,
  // so the outline runs in sweep order.
  std::sort(points.begin() + 1, points.end(), [](const Point& a, const Point& b) { return a.along < b.along; });
  points.push_back({span, BoundaryAt(r, centre, start + sweep)});

  const int first = helper.CurrentVertCount();
  helper.AddVert({centre.x, centre.y, 0}, color, UVAt(c, centre.x, centre.y));
  for (const Point& point : points) helper.AddVert({point.p.x, point.p.y, 0}, color, UVAt(c, point.p.x, point.p.y));
  // The hub is vertex `first` and the outline follows it, so n outline points give n - 1
  // triangles. The index swap gives both sweep directions the same clockwise winding.
  for (int i = 1; i + 1 < static_cast<int>(points.size()) + 1; ++i) {
    if (sweep > 0) {
      helper.AddTriangle(first, first + i + 1, first + i);
    } else {
      helper.AddTriangle(first, first + i, first + i + 1);
    }
  }
}

void AddFilled(VertexHelper& helper, const Corners& c, Image::FillMethod method, int origin, float amount,
               bool clockwise, const Color32& color) {
  if (amount <= 0) return;
  const VornEngine::Rect& r = c.position;
  switch (method) {
    case Image::FillMethod::Horizontal:
    case Image::FillMethod::Vertical: {
      const bool horizontal = method == Image::FillMethod::Horizontal;
      VornEngine::Rect part = r;
      const bool fromFar = origin == 1;  // right, or top
      if (horizontal) {
        part.width = r.width * amount;
        // A width of 200 filled to 0.25 from the right keeps the last 50 units.
        if (fromFar) part.x = r.XMax() - part.width;
      } else {
        part.height = r.height * amount;
        if (fromFar) part.y = r.YMax() - part.height;
      }
      const Vector2 uvMin = UVAt(c, part.XMin(), part.YMin());
      const Vector2 uvMax = UVAt(c, part.XMax(), part.YMax());
      AddQuad(helper, Corners{part, VornEngine::Rect::MinMaxRect(uvMin.x, uvMin.y, uvMax.x, uvMax.y)}, color);
      return;
    }
    case Image::FillMethod::Radial90: {
      static constexpr std::array<float, 4> kInward{45, -45, 225, 135};  // BottomLeft, TopLeft, TopRight, BottomRight
      const std::array<Vector2, 4> centres{r.Min(), Vector2{r.XMin(), r.YMax()}, r.Max(), Vector2{r.XMax(), r.YMin()}};
      const int o = std::clamp(origin, 0, 3);
      // kInward points from the corner into the rectangle, and the quarter turn opens 45 degrees
      // to either side. From the bottom left, clockwise starts at 90 and sweeps towards 0; the
      // other way starts at 0. The amount scales the sweep alone, so the starting edge stays put
      // as the fill grows.
      const float start = clockwise ? kInward[o] + 45 : kInward[o] - 45;
      AddRadial(helper, c, centres[o], start, (clockwise ? -90.0f : 90.0f) * amount, color);
      return;
    }
    case Image::FillMethod::Radial180: {
      static constexpr std::array<float, 4> kInward{90, 0, 270, 180};  // Bottom, Left, Top, Right
      const Vector2 m = r.Center();
      const std::array<Vector2, 4> centres{Vector2{m.x, r.YMin()}, Vector2{r.XMin(), m.y}, Vector2{m.x, r.YMax()},
                                           Vector2{r.XMax(), m.y}};
      const int o = std::clamp(origin, 0, 3);
      // The same scheme from the middle of a side, with 90 degrees to either side of the inward
      // direction: from the bottom, clockwise starts at 180 and ends at 0.
      const float start = clockwise ? kInward[o] + 90 : kInward[o] - 90;
      AddRadial(helper, c, centres[o], start, (clockwise ? -180.0f : 180.0f) * amount, color);
      return;
    }
    case Image::FillMethod::Radial360: {
      static constexpr std::array<float, 4> kStart{-90, 0, 90, 180};  // Bottom, Right, Top, Left
      // A full turn has no inward direction, so both directions start at the same angle.
      const float start = kStart[std::clamp(origin, 0, 3)];
      AddRadial(helper, c, r.Center(), start, (clockwise ? -360.0f : 360.0f) * amount, color);
      return;
    }
  }
}

}  // namespace

void Image::OnPopulateMesh(VertexHelper& helper) {
  const VornEngine::Sprite* sprite = ActiveSprite();
  // Transparent black adds no geometry at all, while white with zero alpha still builds its mesh.
  if (Color() == VornEngine::Color(0, 0, 0, 0)) return;
  const Color32 color = Color();
  Corners whole{GetPixelAdjustedRect(), SpriteUV(sprite)};

  if (sprite && m_preserveAspect && (m_type == Type::Simple || m_type == Type::Filled)) {
    const VornEngine::Rect spriteRect = sprite->Rect();
    const float aspect = spriteRect.width / spriteRect.height;
    VornEngine::Rect& p = whole.position;
    const Vector2 pivot = RectTransform()->Pivot();
    // The rectangle shrinks on its longer side, and the pivot decides where the freed space goes:
    // a square sprite in 200 by 100 with pivot 0.5 is drawn 100 wide, moved 50 to the right. The
    // uv rectangle stays whole, and a fill is later cut from the fitted rectangle.
    if (p.width / std::max(p.height, 1e-6f) > aspect) {
      const float w = p.height * aspect;
      p.x += (p.width - w) * pivot.x;
      p.width = w;
    } else {
      const float h = p.width / aspect;
      p.y += (p.height - h) * pivot.y;
      p.height = h;
    }
  }

  // Sliced and tiled images without a sprite or without borders fall through to the plain quad.
  const bool sliced = (m_type == Type::Sliced || m_type == Type::Tiled) && sprite && sprite->Border() != Vector4{};
  if (sliced) {
    // A larger multiplier makes thinner borders: at 2 pixels per unit and multiplier 2, a 10-pixel
    // border is 2.5 units wide.
    AddSliced(helper, whole, *sprite, 1.0f / (PixelsPerUnit() * m_pixelsPerUnitMultiplier), m_fillCenter, color);
  } else if (m_type == Type::Filled) {
    AddFilled(helper, whole, m_fillMethod, m_fillOrigin, m_fillAmount, m_fillClockwise, color);
  } else {
    AddQuad(helper, whole, color);
  }
}

}  // namespace VornEngine::UI
