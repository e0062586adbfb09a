#include "platform/graphics/ScreenProjection.h"

#include "platform/graphics/Camera.h"

namespace VornEngine {

namespace {

// Four floats side by side in GCC's vector type: each lane computes what the scalar expression written the same
// way computes (the build never contracts or reorders float arithmetic), so four points at once give the bits of
// four points one by one.
using Float4 = float __attribute__((vector_size(16)));

template <class T>
struct Point3 {
  T x, y, z;
};

// Matrix4x4::MultiplyPoint3x4's sums in its order, written here over one point or four.
template <class T>
[[gnu::always_inline]] inline Point3<T> Affine(const Matrix4x4& m, const Point3<T>& p) {
  return {m.m00 * p.x + m.m01 * p.y + m.m02 * p.z + m.m03, m.m10 * p.x + m.m11 * p.y + m.m12 * p.z + m.m13,
          m.m20 * p.x + m.m21 * p.y + m.m22 * p.z + m.m23};
}

// The camera-space point through the projection (its w taken as 1) to pixels; the clip z is never needed.
template <class T>
[[gnu::always_inline]] inline Point3<T> ViewToScreen(const Matrix4x4& projection, const Rect& pixels, const Point3<T>& view) {
  const T x = projection.m00 * view.x + projection.m01 * view.y + projection.m02 * view.z + projection.m03;
  const T y = projection.m10 * view.x + projection.m11 * view.y + projection.m12 * view.z + projection.m13;
  const T w = projection.m30 * view.x + projection.m31 * view.y + projection.m32 * view.z + projection.m33;
  const T ndcX = x / w;
  const T ndcY = y / w;
  return {pixels.x + (ndcX + 1.0f) / 2.0f * pixels.width, pixels.y + (ndcY + 1.0f) / 2.0f * pixels.height, -view.z};
}

}  // namespace

ScreenProjection::ScreenProjection(const Camera& camera)
    : m_worldToCamera(camera.WorldToCameraMatrix()),
      m_projection(camera.ProjectionMatrix()),
      m_pixels(camera.PixelRect()) {}

Vector3 ScreenProjection::WorldToScreenPoint(const Vector3& world) const {
  const Point3<float> screen =
      ViewToScreen(m_projection, m_pixels, Affine(m_worldToCamera, Point3<float>{world.x, world.y, world.z}));
  return {screen.x, screen.y, screen.z};
}

void ScreenProjection::LocalToScreenPoints(const Matrix4x4& localToWorld, const std::vector<Vector3>& local,
                                           std::vector<Vector3>& screen) const {
  screen.resize(local.size());
  const std::size_t count = local.size();
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const Vector3* p = &local[i];
    const Point3<Float4> lanes{Float4{p[0].x, p[1].x, p[2].x, p[3].x}, Float4{p[0].y, p[1].y, p[2].y, p[3].y},
                               Float4{p[0].z, p[1].z, p[2].z, p[3].z}};
    const Point3<Float4> s =
        ViewToScreen(m_projection, m_pixels, Affine(m_worldToCamera, Affine(localToWorld, lanes)));
    for (int k = 0; k < 4; ++k) screen[i + k] = {s.x[k], s.y[k], s.z[k]};
  }
  for (; i < count; ++i) {
    const Point3<float> p{local[i].x, local[i].y, local[i].z};
    const Point3<float> s = ViewToScreen(m_projection, m_pixels, Affine(m_worldToCamera, Affine(localToWorld, p)));
    screen[i] = {s.x, s.y, s.z};
  }
}

}  // namespace VornEngine
