#include "platform/terrain/TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RayGeometry.h"

namespace VornEngine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The widening of the box a ray walks, as a share of the two lengths its rounding errors scale with: the box's
// diagonal and the ray origin's distance from the terrain's corner.
constexpr float kBoxMargin = 1e-5f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A ray in the terrain's local space; t counts world units, as the direction keeps the world length.
struct LocalRay {
  Vector3 origin;
  Vector3 direction;
};

struct TriangleHit {
  float t = kInfinity;
  float u = 0, v = 0;  // weights of corners b and c
  Vector3 faceNormal;  // cross(b - a, c - a)
  int index = -1;
  bool backFace = false;
};

// Moller-Trumbore on one triangle, edges and corners included; keeps the nearer hit in [0, best.t].
void TestTriangle(const LocalRay& ray, const Vector3& a, const Vector3& b, const Vector3& c, int index,
                  bool hitBackFaces, TriangleHit& best) {
  const Vector3 ab = b - a;
  const Vector3 ac = c - a;
  const Vector3 p = Vector3::Cross(ray.direction, ac);
  const float det = Vector3::Dot(ab, p);
  // det is -dot(direction, cross(ab, ac)): above 0 when the ray meets the side the face normal points to.
  const bool backFace = det < 0;
  if (det == 0 || (backFace && !hitBackFaces)) return;
  const float inverse = 1.0f / det;
  const Vector3 s = ray.origin - a;
  const float u = Vector3::Dot(s, p) * inverse;
  if (u < 0 || u > 1) return;
  const Vector3 q = Vector3::Cross(s, ab);
  const float v = Vector3::Dot(ray.direction, q) * inverse;
  if (v < 0 || u + v > 1) return;
  const float t = Vector3::Dot(ac, q) * inverse;
  if (!(t >= 0) || !(t <= best.t)) return;
  if (t == best.t && best.index >= 0 && index > best.index) return;
  best = {t, u, v, Vector3::Cross(ab, ac), index, backFace};
}

// The height field of the data, sample (x, z) at (x * dx, h * Size().y, z * dz).
class HeightField {
 public:
  explicit HeightField(const TerrainData& data)
      : m_data(data),
        m_cells(data.HeightmapResolution() - 1),
        m_dx(data.Size().x / static_cast<float>(m_cells)),
        m_dz(data.Size().z / static_cast<float>(m_cells)) {}

  Vector3 Corner(int x, int z) const {
    return {static_cast<float>(x) * m_dx, m_data.SampleHeight(x, z), static_cast<float>(z) * m_dz};
  }
  VornEngine::Bounds LocalBounds() const {
    VornEngine::Bounds bounds;
    bounds.SetMinMax(Vector3::zero, m_data.Size());
    return bounds;
  }

  // Both triangles of cell (x, z): (x, z), (x, z + 1), (x + 1, z + 1) and (x, z), (x + 1, z + 1), (x + 1, z),
  // wound so that their normals point up; a hole has neither.
  void TestCell(const LocalRay& ray, int x, int z, bool hitBackFaces, TriangleHit& best) const {
    if (!m_data.HasSurface(x, z)) return;
    const Vector3 a = Corner(x, z);
    const Vector3 c = Corner(x + 1, z + 1);
    const int first = 2 * (z * m_cells + x);
    TestTriangle(ray, a, Corner(x, z + 1), c, first, hitBackFaces, best);
    TestTriangle(ray, a, c, Corner(x + 1, z), first + 1, hitBackFaces, best);
  }

  // Walks the cells under the ray between t0 and t1 in the order the ray crosses them (a 2D grid traversal); the
  // first cell with a hit holds the nearest, since a cell's triangles lie within its own column.
  bool Raycast(const LocalRay& ray, float t0, float t1, bool hitBackFaces, TriangleHit& hit) const {
    const Vector3 start = ray.origin + ray.direction * t0;
    int x = std::clamp(static_cast<int>(std::floor(start.x / m_dx)), 0, m_cells - 1);
    int z = std::clamp(static_cast<int>(std::floor(start.z / m_dz)), 0, m_cells - 1);
    const Axis alongX = Step(ray.origin.x, ray.direction.x, x, m_dx);
    const Axis alongZ = Step(ray.origin.z, ray.direction.z, z, m_dz);
    float nextX = alongX.next;
    float nextZ = alongZ.next;
    hit.t = t1;
    while (true) {
      TestCell(ray, x, z, hitBackFaces, hit);
      if (hit.index >= 0) return true;
      if (nextX < nextZ) {
        if (nextX > t1) return false;
        x += alongX.step;
        nextX += alongX.delta;
      } else {
        if (nextZ > t1) return false;
        z += alongZ.step;
        nextZ += alongZ.delta;
      }
      if (x < 0 || z < 0 || x >= m_cells || z >= m_cells) return false;
    }
  }

 private:
  // How the ray moves through the columns of one axis: its step, where it crosses the next line and how far apart
  // the lines are along it.
  struct Axis {
    int step;
    float next;
    float delta;
  };
  static Axis Step(float origin, float direction, int cell, float size) {
    if (direction > 0) return {1, (static_cast<float>(cell + 1) * size - origin) / direction, size / direction};
    if (direction < 0) return {-1, (static_cast<float>(cell) * size - origin) / direction, -size / direction};
    return {0, kInfinity, kInfinity};
  }

  const TerrainData& m_data;
  int m_cells;
  float m_dx;
  float m_dz;
};

}  // namespace

bool TerrainCollider::RaycastWorld(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const VornEngine::TerrainData* data = m_terrainData.Get();
  if (!data) return false;
  const Matrix4x4 worldToLocal = Transform()->WorldToLocalMatrix();
  const LocalRay local{worldToLocal.MultiplyPoint3x4(ray.Origin()), worldToLocal.MultiplyVector(ray.Direction())};
  // A transform scaled to nothing has no surface to hit, and would walk cells at non-finite places.
  if (!Finite(local.origin) || !Finite(local.direction) || local.direction.SqrMagnitude() == 0.0f) return false;
  const HeightField field(*data);
  // A flat terrain lies on a face of its box, where the ray's rounded crossing of that face may fall just short of
  // the surface: the walk would stop there and miss it. The box is widened by a little more than that rounding.
  VornEngine::Bounds box = field.LocalBounds();
  box.Expand(kBoxMargin * (box.Size().Magnitude() + local.origin.Magnitude()));
  float enter = 0, exit = 0;
  int axis = 0;
  if (!RayGeometry::SlabInterval(local.origin, local.direction, box.Min(), box.Max(), enter, exit, axis)) {
    return false;
  }
  const float t0 = std::max(enter, 0.0f);
  const float t1 = std::min(exit, maxDistance);
  if (!(t0 <= t1)) return false;
  const bool hitBackFaces = Physics::QueriesHitBackfaces();
  TriangleHit found;
  if (!field.Raycast(local, t0, t1, hitBackFaces, found)) return false;

  const Vector3 localPoint = local.origin + local.direction * found.t;
  Vector3 normal = RayGeometry::WorldNormal(worldToLocal, found.faceNormal);
  if (found.backFace) normal = -normal;
  hit.SetDistance(found.t);
  hit.SetPoint(ray.GetPoint(found.t));
  hit.SetNormal(normal);
  hit.SetBarycentricCoordinate({1 - found.u - found.v, found.u, found.v});
  const Vector2 uv{localPoint.x / data->Size().x, localPoint.z / data->Size().z};
  SetMeshDetails(hit, found.index, uv, uv);
  return true;
}

Bounds TerrainCollider::WorldBounds() const {
  const VornEngine::TerrainData* data = m_terrainData.Get();
  if (!data) return {Transform()->Position(), Vector3::zero};
  return RayGeometry::TransformBounds(Transform()->LocalToWorldMatrix(), HeightField(*data).LocalBounds());
}

}  // namespace VornEngine
