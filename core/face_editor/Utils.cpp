/*
 * Finds the mesh triangle a world-space ray hits first. The ray is brought into mesh space once
 * and each triangle is tested there, so the vertices need no transforming and the reported
 * distance, point and normal are all local.
 */
#include "core/face_editor/Utils.h"

#include <limits>
#include <vector>

#include "core/MathHelper.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"

namespace MeshTools {

using VornEngine::Vector3;

bool Utils::FaceRaycast(const VornEngine::Ray& ray, const VornEngine::Mesh& mesh,
                        const VornEngine::Transform& transform, RaycastHit& hit, CullingMode cullingMode) {
  // The position is subtracted first because MultiplyVector applies no translation. With position
  // (10, 0, 0), a half turn about y and scale 2, origin (8.5, 0.5, 5) becomes (0.75, 0.25, -2.5).
  const VornEngine::Matrix4x4 worldToLocal = transform.WorldToLocalMatrix();
  const VornEngine::Ray localRay(worldToLocal.MultiplyVector(ray.Origin() - transform.Position()),
                                 worldToLocal.MultiplyVector(ray.Direction()));
  const std::vector<Vector3>& vertices = mesh.VertexData();
  const std::vector<int> triangles = mesh.Triangles();
  const int vertexCount = static_cast<int>(vertices.size());
  const auto valid = [vertexCount](int index) { return index >= 0 && index < vertexCount; };

  bool found = false;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // A mesh whose indices run past its vertices cannot be drawn either; its stray triangles are not pickable.
    if (!valid(triangles[i]) || !valid(triangles[i + 1]) || !valid(triangles[i + 2])) continue;
    const Vector3& a = vertices[triangles[i]];
    const Vector3& b = vertices[triangles[i + 1]];
    const Vector3& c = vertices[triangles[i + 2]];
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    // Negative when the triangle faces the ray's origin. Edge-on triangles give 0 and pass both
    // culling tests, while the negated comparisons also drop NaN.
    const float facing = Vector3::Dot(localRay.Direction(), normal);
    if (cullingMode == CullingMode::Front && !(facing >= 0)) continue;
    if (cullingMode == CullingMode::Back && !(facing <= 0)) continue;
    float distance = 0;
    Vector3 point;
    if (!Arbelt::QvCommon::MathHelper::RayIntersectsTriangle(localRay, a, b, c, distance, point)) continue;
    if (distance > best) continue;
    best = distance;
    found = true;
    // Written only on a hit, so after a miss the caller's hit keeps its earlier contents.
    hit.Distance = distance;
    hit.Point = localRay.GetPoint(distance);
    hit.Normal = normal;
    hit.Index = static_cast<int>(i);
  }
  return found;
}

}  // namespace MeshTools
