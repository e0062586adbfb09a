/*
 * Tests a ray against a mesh triangle by triangle: CrossTriangle solves each one, and
 * FaceRaycastAll keeps the least distance per face, then sorts.
 */
#include "platform/plykit/PickingMath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Plykit {

using VornEngine::Vector3;

std::optional<float> CrossTriangle(const VornEngine::Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c) {
  Vector3 ab = b - a, ac = c - a;
  Vector3 p = Vector3::Cross(ray.Direction(), ac);
  float det = Vector3::Dot(ab, p);
  // Zero means the ray is parallel to the triangle's plane or the triangle has no area; either
  // sign passes, so both sides count.
  if (det == 0) return std::nullopt;
  Vector3 s = ray.Origin() - a;
  float u = Vector3::Dot(s, p) / det;
  if (u < 0 || u > 1) return std::nullopt;
  Vector3 q = Vector3::Cross(s, ab);
  float v = Vector3::Dot(ray.Direction(), q) / det;
  // u and v weigh b and c: 0.7 and 0.6 pass alone, but their sum, 1.3, lies beyond edge bc.
  if (v < 0 || u + v > 1) return std::nullopt;
  float t = Vector3::Dot(ac, q) / det;
  if (t < 0) return std::nullopt;
  return t;
}

std::vector<FaceCrossing> FaceRaycastAll(const PolyMesh& mesh, const VornEngine::Ray& objectSpaceRay,
                                         bool nearestOnly) {
  std::vector<FaceCrossing> crossings;
  const auto& p = mesh.Positions();
  int count = mesh.VertexCount();
  for (const auto& face : mesh.Faces()) {
    const std::vector<int>& indexes = face->Indexes();
    std::optional<float> best;
    // Written as t + 2 because size() - 2 would wrap on an empty list.
    for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
      int i = indexes[t], j = indexes[t + 1], k = indexes[t + 2];
      if (std::min({i, j, k}) < 0 || std::max({i, j, k}) >= count) continue;
      std::optional<float> d = CrossTriangle(objectSpaceRay, p[i], p[j], p[k]);
      if (d && (!best || *d < *best)) best = d;
    }
    // The raw pointer does not keep the face alive; the mesh's faces must outlast the result.
    if (best) crossings.push_back({face.get(), objectSpaceRay.GetPoint(*best), *best});
  }
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const FaceCrossing& x, const FaceCrossing& y) { return x.distance < y.distance; });
  if (nearestOnly && crossings.size() > 1) crossings.resize(1);
  return crossings;
}

}  // namespace Plykit
