#include "modelling_tool/ui/RaycastHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Plane.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::DeDudaziv {

using VornEngine::Vector3;

namespace {

float Determinant3x3(const VornEngine::Matrix4x4& m) {
  return m.m00 * (m.m11 * m.m22 - m.m12 * m.m21) - m.m01 * (m.m10 * m.m22 - m.m12 * m.m20) +
         m.m02 * (m.m10 * m.m21 - m.m11 * m.m20);
}

// The world vertices seen down the ray: across it (x, y, measured from the ray's line) and along it (z), so that a
// triangle far from the line is passed over before the exact test, which costs several times as much. Far means
// its box in this frame lies off the line, or behind the origin, by more than its own size plus about a hundred
// float steps of the largest coordinate the exact test meets: no rounding of that test answers a hit there for a
// well-shaped triangle. A sliver's test can (its area is rounding noise), so slivers always take the exact test.
class RayView {
 public:
  RayView(const VornEngine::Ray& ray, const std::vector<Vector3>& world) {
    const Vector3 along = ray.Direction();
    const Vector3 side = Vector3::Cross(along, std::fabs(along.x) < 0.9f ? Vector3::right : Vector3::up).Normalized();
    const Vector3 up = Vector3::Cross(along, side);
    m_seen.reserve(world.size());
    for (const Vector3& p : world) {
      const Vector3 d = p - ray.Origin();
      m_seen.push_back({Vector3::Dot(d, side), Vector3::Dot(d, up), Vector3::Dot(d, along)});
    }
    const Vector3& o = ray.Origin();
    m_origin = std::max(std::max(std::fabs(o.x), std::fabs(o.y)), std::fabs(o.z));
  }

  bool MayHit(const std::vector<Vector3>& world, int a, int b, int c) const {
    const Vector3& p = m_seen[a];
    const Vector3& q = m_seen[b];
    const Vector3& r = m_seen[c];
    const float xMin = std::min({p.x, q.x, r.x}), xMax = std::max({p.x, q.x, r.x});
    const float yMin = std::min({p.y, q.y, r.y}), yMax = std::max({p.y, q.y, r.y});
    const float zMin = std::min({p.z, q.z, r.z}), zMax = std::max({p.z, q.z, r.z});
    // A corner lies within sqrt(3) times its largest seen coordinate of the origin: this bounds its coordinates.
    const float reach = std::max({-xMin, xMax, -yMin, yMax, -zMin, zMax});
    const float margin = std::max({xMax - xMin, yMax - yMin, zMax - zMin}) + (m_origin + 2 * reach) * 1e-5f;
    const bool far = xMin > margin || xMax < -margin || yMin > margin || yMax < -margin || zMax < -margin;
    return !far || Sliver(world[a], world[b], world[c]);
  }

 private:
  // The exact test's own area term, against a corner angle of about two degrees; a zero or unbounded one is no
  // hit there either.
  static bool Sliver(const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 e0 = c - a;
    const Vector3 e1 = b - a;
    const float dot00 = Vector3::Dot(e0, e0);
    const float dot01 = Vector3::Dot(e0, e1);
    const float dot11 = Vector3::Dot(e1, e1);
    const float denominator = dot00 * dot11 - dot01 * dot01;
    if (denominator == 0 || !std::isfinite(denominator)) return false;
    return !(denominator > 1e-3f * dot00 * dot11);
  }

  std::vector<Vector3> m_seen;
  float m_origin = 0;  // the origin's largest coordinate
};

std::vector<VornEngine::MeshRenderer*> SceneMeshRenderers() {
  std::vector<VornEngine::MeshRenderer*> renderers;
  for (VornEngine::Renderer* renderer : VornEngine::Renderer::AllRenderers())
    if (auto* meshRenderer = dynamic_cast<VornEngine::MeshRenderer*>(renderer)) renderers.push_back(meshRenderer);
  return renderers;
}

}  // namespace

void RaycastHelper::RayMeshIntersection::Reset() { *this = RayMeshIntersection{.Distance = 0}; }

bool RaycastHelper::RayMeshIntersection::Raycast(const VornEngine::Ray& ray) {
  return Raycast(ray, SceneMeshRenderers());
}

bool RaycastHelper::RayMeshIntersection::Raycast(const VornEngine::Ray& ray,
                                                 const std::vector<VornEngine::MeshRenderer*>& renderers) {
  Reset();
  RayMeshIntersection best;
  for (const VornEngine::MeshRenderer* renderer : renderers) {
    RayMeshIntersection hit;
    if (renderer && hit.Raycast(ray, *renderer) && (!best.Found || hit.Distance < best.Distance)) best = hit;
  }
  if (best.Found) *this = best;
  return Found;
}

bool RaycastHelper::RayMeshIntersection::Raycast(const VornEngine::Ray& ray,
                                                 const VornEngine::MeshRenderer& renderer) {
  float entry = 0;
  if (!renderer.Bounds().IntersectRay(ray, entry)) {
    Reset();
    return false;
  }
  return Raycast(ray, renderer.SceneObject()->GetComponent<VornEngine::MeshFilter>());
}

bool RaycastHelper::RayMeshIntersection::Raycast(const VornEngine::Ray& ray, const VornEngine::MeshFilter* meshHolder) {
  if (!meshHolder) {
    Reset();
    return false;
  }
  Raycast(ray, meshHolder->SharedMesh(), meshHolder->Transform());
  HitObject = VornEngine::Ref<VornEngine::SceneObject>(meshHolder->SceneObject());
  return Found;
}

bool RaycastHelper::RayMeshIntersection::Raycast(const VornEngine::Ray& ray, const VornEngine::Mesh* mesh,
                                                 const VornEngine::Transform* transform) {
  if (!transform) {
    Reset();
    return false;
  }
  return Raycast(ray, mesh, transform->LocalToWorldMatrix());
}

bool RaycastHelper::RayMeshIntersection::Raycast(const VornEngine::Ray& ray, const VornEngine::Mesh* mesh,
                                                 const VornEngine::Matrix4x4& matrix) {
  Reset();
  Distance = std::numeric_limits<float>::infinity();
  if (!mesh) return false;
  // A mirroring matrix turns every triangle's winding round: its planes face inwards.
  const float sign = Determinant3x3(matrix) < 0 ? -1.0f : 1.0f;
  // Every vertex placed once (the same bits as placing each triangle's corners) and seen down the ray.
  const std::vector<Vector3>& vertices = mesh->VertexData();
  std::vector<Vector3> world(vertices.size());
  for (std::size_t v = 0; v < vertices.size(); ++v) world[v] = matrix.MultiplyPoint3x4(vertices[v]);
  const RayView view(ray, world);
  for (int s = 0; s < mesh->SubMeshCount(); ++s) {
    const std::vector<int>& indices = mesh->IndexData(s);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      if (!view.MayHit(world, indices[i], indices[i + 1], indices[i + 2])) continue;
      const Vector3& a = world[indices[i]];
      const Vector3& b = world[indices[i + 1]];
      const Vector3& c = world[indices[i + 2]];
      const VornEngine::Plane plane(a, b, c);
      float t = 0;
      if (!plane.Raycast(ray, t) || t < 0 || t > Distance) continue;
      const Vector3 p = ray.GetPoint(t);
      const Vector3 e0 = c - a;
      const Vector3 e1 = b - a;
      const Vector3 w = p - a;
      const float dot00 = Vector3::Dot(e0, e0);
      const float dot01 = Vector3::Dot(e0, e1);
      const float dot02 = Vector3::Dot(e0, w);
      const float dot11 = Vector3::Dot(e1, e1);
      const float dot12 = Vector3::Dot(e1, w);
      const float denominator = dot00 * dot11 - dot01 * dot01;
      // A degenerate triangle has no inside; dividing by its zero area would put infinities into the result.
      if (denominator == 0 || !std::isfinite(denominator)) continue;
      const float inv = 1 / denominator;
      const float u = (dot11 * dot02 - dot01 * dot12) * inv;
      const float v = (dot00 * dot12 - dot01 * dot02) * inv;
      if (!(u >= 0 && v >= 0 && u + v < 1)) continue;
      Found = true;
      Position = p;
      Distance = t;
      SubmeshIndex = s;
      Triangle = static_cast<int>(i);
      Normal = plane.Normal() * sign;
    }
  }
  return Found;
}

int RaycastHelper::GetMaterialIndex(const VornEngine::Ray& ray, VornEngine::Ref<VornEngine::MeshRenderer>& renderer) {
  renderer = nullptr;
  RayMeshIntersection hit;
  if (!hit.Raycast(ray)) return -1;
  VornEngine::SceneObject* object = hit.HitObject.Get();
  renderer = VornEngine::Ref<VornEngine::MeshRenderer>(object ? object->GetComponent<VornEngine::MeshRenderer>()
                                                              : nullptr);
  return hit.SubmeshIndex;
}

}  // namespace Arbelt::DeDudaziv
