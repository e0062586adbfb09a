#include "platform/painting/Dab.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/painting/MeshSurface.h"
#include "platform/painting/PaintCanvas.h"
#include "platform/painting/SphereBrush.h"
#include "platform/painting/UvRaster.h"

namespace Painting {
namespace {

using VornEngine::Vector3;

constexpr float kLargestReach = 1e6f;  // world units; a scale of zero reaches this far along its axis

// World offsets to the brush's unit sphere: rotate into the brush frame, then scale by Scale / Radius.
struct BrushSpace {
  VornEngine::Quaternion toBrush;
  Vector3 scale;
  Vector3 Map(const Vector3& offset) const { return Vector3::Scale(toBrush * offset, scale); }
};

// The world box around everything the brush can reach, then the box around that in the mesh's space.
VornEngine::Bounds ReachInMesh(const SphereBrush& brush, const VornEngine::Quaternion& frame, const Vector3& centre,
                               const VornEngine::Matrix4x4& worldToLocal) {
  const Vector3 reach{std::min(brush.Radius / std::abs(brush.Scale.x), kLargestReach),
                      std::min(brush.Radius / std::abs(brush.Scale.y), kLargestReach),
                      std::min(brush.Radius / std::abs(brush.Scale.z), kLargestReach)};
  const Vector3 axes[3] = {frame * Vector3{1, 0, 0}, frame * Vector3{0, 1, 0}, frame * Vector3{0, 0, 1}};
  Vector3 world;
  for (int i = 0; i < 3; ++i) {
    const float along = i == 0 ? reach.x : (i == 1 ? reach.y : reach.z);
    world = world + Vector3{std::abs(axes[i].x), std::abs(axes[i].y), std::abs(axes[i].z)} * along;
  }
  VornEngine::Bounds local(worldToLocal.MultiplyPoint3x4(centre), Vector3{});
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    local.Encapsulate(worldToLocal.MultiplyPoint3x4(centre + Vector3::Scale(world, sign)));
  }
  return local;
}

// The texel box around the part of a triangle inside the unit sphere, where e(w) = c + w1 a1 + w2 a2 maps the
// corner weights to the brush's space: that part is an ellipse in weights, and so in texture space. False when the
// triangle's plane misses the sphere.
bool ReachableTexels(const Vector3& c, const Vector3& a1, const Vector3& a2, const double texel[2][3],
                     TexelBox& box) {
  const double g11 = Vector3::Dot(a1, a1), g12 = Vector3::Dot(a1, a2), g22 = Vector3::Dot(a2, a2);
  const double det = g11 * g22 - g12 * g12;
  if (!(det > 1e-20)) return false;
  const double h1 = Vector3::Dot(a1, c), h2 = Vector3::Dot(a2, c);
  const double w1 = -(g22 * h1 - g12 * h2) / det, w2 = -(g11 * h2 - g12 * h1) / det;  // nearest to the centre
  const Vector3 nearest = c + a1 * static_cast<float>(w1) + a2 * static_cast<float>(w2);
  const double room = 1.0 - nearest.SqrMagnitude();
  if (!(room > 0.0)) return false;
  const double i11 = g22 / det, i12 = -g12 / det, i22 = g11 / det;  // the inverse of G
  int bounds[2][2];
  for (int axis = 0; axis < 2; ++axis) {
    const double l1 = texel[axis][1], l2 = texel[axis][2];
    const double centre = texel[axis][0] + l1 * w1 + l2 * w2;
    const double half = std::sqrt(room * (l1 * l1 * i11 + 2 * l1 * l2 * i12 + l2 * l2 * i22));
    bounds[axis][0] = static_cast<int>(std::floor(std::max(centre - half, -1e9)));
    bounds[axis][1] = static_cast<int>(std::ceil(std::min(centre + half, 1e9)));
  }
  box = {bounds[0][0], bounds[1][0], bounds[0][1], bounds[1][1]};
  return true;
}

// Narrows the steps from..to of a line start + s * step to those that may lie inside the unit sphere, widened
// against rounding (the caller tests each texel). False when none may. Truncation stands in for floor and ceil:
// the bounds only need to hold the steps inside.
bool ClipToSphere(double sx, double sy, double sz, double dx, double dy, double dz, int& from, int& to) {
  const double a = dx * dx + dy * dy + dz * dz, b = 2 * (sx * dx + sy * dy + sz * dz);
  const double c = sx * sx + sy * sy + sz * sz - 1;
  if (!(a > 1e-30)) return c < 0;
  const double discriminant = b * b - 4 * a * c;
  if (!(discriminant > 0)) return false;
  const double root = std::sqrt(discriminant), half = 0.5 / a;
  const double low = (-b - root) * half, high = (-b + root) * half;
  if (!(low <= to + 1.0) || !(high >= from - 1.0)) return false;
  from = std::max(from, static_cast<int>(std::max(low, from - 1.0)) - 1);
  to = std::min(to, static_cast<int>(std::min(high, to + 1.0)) + 1);
  return from <= to;
}

using Float4 = float __attribute__((vector_size(16)));
using Byte4 = std::uint8_t __attribute__((vector_size(4)));

// The brush's blend, set up once a dab: in 0..255 units throughout, which is the colour arithmetic scaled by 255,
// the four channels side by side (each lane computes what the scalar expression computes, bit for bit). With a
// colour inside 0..1 every result lies between the texel and the colour already, so the clamp is left out.
class Blender {
 public:
  explicit Blender(const SphereBrush& brush)
      : m_target{brush.Color.r * 255.0f, brush.Color.g * 255.0f, brush.Color.b * 255.0f,
                 // laid over, alpha only grows towards opaque
                 brush.Mode == SphereBrush::BlendMode::Replace ? brush.Color.a * 255.0f : 255.0f},
        m_alpha(brush.Color.a),
        m_replace(brush.Mode == SphereBrush::BlendMode::Replace),
        m_inRange(InUnitRange(brush.Color.r) && InUnitRange(brush.Color.g) && InUnitRange(brush.Color.b) &&
                  InUnitRange(brush.Color.a)) {}

  // strength in 0..1.
  void operator()(VornEngine::Color32& texel, float strength) const {
    if (m_inRange) {
      Blend<false>(texel, strength);
    } else {
      Blend<true>(texel, strength);
    }
  }

 private:
  static bool InUnitRange(float value) { return value >= 0.0f && value <= 1.0f; }

  template <bool kClamp>
  void Blend(VornEngine::Color32& texel, float strength) const {
    const Float4 now = Load(texel);
    const float k = m_replace ? strength : strength * m_alpha;
    Float4 next = now + (m_target - now) * k;
    if constexpr (kClamp) {
      next = next < 0.0f ? Float4{} : next;
      next = next > 255.0f ? Float4{} + 255.0f : next;
    }
    // Rounds half to even, as the colour conversions do, for 0 <= value < 2^23 in the default rounding mode
    // (exact float arithmetic keeps the two steps apart); the result is whole, so the conversion is exact.
    Store((next + 0x1p23f) - 0x1p23f, texel);
  }

  static Float4 Load(const VornEngine::Color32& texel) {
#if defined(__SSE2__)
    std::int32_t word;
    std::memcpy(&word, &texel, sizeof word);
    const __m128i zero = _mm_setzero_si128();
    const __m128i lanes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
    return reinterpret_cast<Float4>(_mm_cvtepi32_ps(lanes));
#else
    Byte4 bytes;
    std::memcpy(&bytes, &texel, sizeof bytes);
    return __builtin_convertvector(bytes, Float4);
#endif
  }
  // Whole values in 0..255.
  static void Store(Float4 whole, VornEngine::Color32& texel) {
#if defined(__SSE2__)
    const __m128i lanes = _mm_cvttps_epi32(reinterpret_cast<__m128>(whole));
    const __m128i words = _mm_packs_epi32(lanes, lanes);
    const std::int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(static_cast<void*>(&texel), &word, sizeof word);  // Color32 is trivially copyable
#else
    const Byte4 bytes =
        __builtin_convertvector(__builtin_convertvector(whole, std::int32_t __attribute__((vector_size(16)))), Byte4);
    std::memcpy(static_cast<void*>(&texel), &bytes, sizeof bytes);
#endif
  }

  Float4 m_target;  // the colour, 0..255, with 255 for alpha when laid over
  float m_alpha;    // its alpha, 0..1
  bool m_replace;
  bool m_inRange;
};

// Copies painted texels up to two texels out into the uncovered texels around them, nearest first.
void SpreadOverSeams(PaintCanvas& canvas, const std::vector<std::uint8_t>& covered, std::uint16_t dab,
                     const TexelBox& painted) {
  const int width = canvas.Width(), height = canvas.Height();
  std::vector<VornEngine::Color32>& pixels = canvas.Pixels();
  const std::vector<std::uint16_t>& stamps = canvas.Stamps();
  const int x0 = std::max(painted.x0 - 2, 0), x1 = std::min(painted.x1 + 2, width - 1);
  for (int y = std::max(painted.y0 - 2, 0); y <= std::min(painted.y1 + 2, height - 1); ++y) {
    const std::uint8_t* row = covered.data() + static_cast<std::size_t>(y) * width;
    // Most texels are covered: jump from one uncovered texel to the next.
    for (const std::uint8_t* gap = std::find(row + x0, row + x1 + 1, 0); gap <= row + x1;
         gap = std::find(gap + 1, row + x1 + 1, 0)) {
      const int x = static_cast<int>(gap - row);
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      bool filled = false;
      for (int ring = 1; ring <= 2 && !filled; ++ring) {
        for (int dy = -ring; dy <= ring && !filled; ++dy) {
          for (int dx = -ring; dx <= ring && !filled; ++dx) {
            if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
            const std::size_t from = static_cast<std::size_t>(sy) * width + sx;
            if (!covered[from] || stamps[from] != dab) continue;
            pixels[at] = pixels[from];
            canvas.MarkChanged(x, y);
            filled = true;
          }
        }
      }
    }
  }
}

}  // namespace

bool Dab(const SphereBrush& brush, const DabPlace& place, MeshSurface& surface,
         const VornEngine::Matrix4x4& localToWorld, PaintCanvas& canvas, bool fixSeams) {
  if (!(brush.Radius > 0.0f) || !(brush.Opacity > 0.0f) || !(place.pressure > 0.0f)) return false;
  const float strengthScale = std::min(brush.Opacity, 1.0f) * std::min(place.pressure, 1.0f);
  const VornEngine::Quaternion frame = VornEngine::Quaternion::LookRotation(place.direction);
  const BrushSpace space{VornEngine::Quaternion::Inverse(frame), brush.Scale * (1.0f / brush.Radius)};

  std::vector<int> triangles;
  surface.Bvh().Overlapping(ReachInMesh(brush, frame, place.centre, localToWorld.Inverse()), triangles);
  const int width = canvas.Width(), height = canvas.Height();
  std::vector<VornEngine::Color32>& pixels = canvas.Pixels();
  std::vector<std::uint16_t>& stamps = canvas.Stamps();
  const std::uint16_t dab = canvas.NextDab();
  TexelBox painted{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  const std::vector<int>& corners = surface.Corners();
  const Blender blend(brush);
  const SphereBrush::Profile weightAt = brush.WeightProfile();
  const float hardness2 = weightAt.hardness * weightAt.hardness;
  for (int triangle : triangles) {
    const int ia = corners[3 * triangle], ib = corners[3 * triangle + 1], ic = corners[3 * triangle + 2];
    const Vector3 a = localToWorld.MultiplyPoint3x4(surface.Positions()[ia]);
    const Vector3 b = localToWorld.MultiplyPoint3x4(surface.Positions()[ib]);
    const Vector3 c = localToWorld.MultiplyPoint3x4(surface.Positions()[ic]);
    const Vector3 e0 = space.Map(a - place.centre), e1 = space.Map(b - a), e2 = space.Map(c - a);
    const VornEngine::Vector2 ua = surface.Uvs()[ia], ub = surface.Uvs()[ib], uc = surface.Uvs()[ic];
    const double texel[2][3] = {{ua.x * width - 0.5, (ub.x - ua.x) * width, (uc.x - ua.x) * width},
                                {ua.y * height - 0.5, (ub.y - ua.y) * height, (uc.y - ua.y) * height}};
    TexelBox box;
    if (!ReachableTexels(e0, e1, e2, texel, box)) continue;
    RasterizeUvTriangleRuns(ua, ub, uc, width, height, box, [&](const TexelRun& run) {
      // The brush-space point at the run's first texel and its step along the row: the run is inside the sphere
      // where |start + s step|^2 < 1, a quadratic in s, so only that part of it is visited.
      const double sx = e0.x + e1.x * run.w1 + e2.x * run.w2, dx = e1.x * run.w1x + e2.x * run.w2x;
      const double sy = e0.y + e1.y * run.w1 + e2.y * run.w2, dy = e1.y * run.w1x + e2.y * run.w2x;
      const double sz = e0.z + e1.z * run.w1 + e2.z * run.w2, dz = e1.z * run.w1x + e2.z * run.w2x;
      int from = 0, to = run.count - 1;
      if (!ClipToSphere(sx, sy, sz, dx, dy, dz, from, to)) return;
      const std::size_t row = static_cast<std::size_t>(run.wrappedY) * width;
      int wrappedX = WrapTexel(run.x + from, width);
      int first = INT_MAX, last = INT_MIN;
      double px = sx + from * dx, py = sy + from * dy, pz = sz + from * dz;
      for (int step = from; step <= to;
           ++step, wrappedX = wrappedX + 1 == width ? 0 : wrappedX + 1, px += dx, py += dy, pz += dz) {
        const float ex = static_cast<float>(px), ey = static_cast<float>(py), ez = static_cast<float>(pz);
        const float t2 = ex * ex + ey * ey + ez * ez;
        if (!(t2 < 1.0f)) continue;
        const std::size_t at = row + wrappedX;
        if (stamps[at] == dab) continue;
        const float weight = t2 <= hardness2 ? 1.0f : weightAt(std::sqrt(t2));
        if (weight <= 0.0f) continue;
        stamps[at] = dab;
        blend(pixels[at], weight * strengthScale);
        first = std::min(first, wrappedX);
        last = std::max(last, wrappedX);
      }
      if (first > last) return;
      painted = {std::min(painted.x0, first), std::min(painted.y0, run.wrappedY), std::max(painted.x1, last),
                 std::max(painted.y1, run.wrappedY)};
    });
  }
  if (painted.x0 > painted.x1) return false;
  canvas.MarkChanged(painted.x0, painted.y0);
  canvas.MarkChanged(painted.x1, painted.y1);
  if (fixSeams) SpreadOverSeams(canvas, surface.Coverage(width, height), dab, painted);
  return true;
}

}  // namespace Painting
