#include "modelling_tool/ui/RaycastHelper.h"

#include <cmath>

#include "platform/engine/Plane.h"
#include "platform/graphics/Renderer.h"

namespace Arbelt::DeDudaziv {

using VornEngine::Vector3;

namespace {

float Determinant3x3(const VornEngine::Matrix4x4& m) {
  return m.m00 * (m.m11 * m.m22 - m.m12 * m.m21) - m.m01 * (m.m10 * m.m22 - m.m12 * m.m20) +
         m.m02 * (m.m10 * m.m21 - m.m11 * m.m20);
}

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
  const std::vector<Vector3>& vertices = mesh->VertexData();
  for (int s = 0; s < mesh->SubMeshCount(); ++s) {
    const std::vector<int>& indices = mesh->IndexData(s);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector3 a = matrix.MultiplyPoint3x4(vertices[indices[i]]);
      const Vector3 b = matrix.MultiplyPoint3x4(vertices[indices[i + 1]]);
      const Vector3 c = matrix.MultiplyPoint3x4(vertices[indices[i + 2]]);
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
