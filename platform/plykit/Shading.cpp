#include "platform/plykit/Shading.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

long long GroupKey(int sharedGroup, int smoothingGroup) {
  return (static_cast<long long>(sharedGroup) << 32) ^ static_cast<unsigned int>(smoothingGroup);
}

}  // namespace

std::vector<Vector3> ComputeNormals(const PolyMesh& mesh) {
  const auto& lookup = mesh.SharedLookup();
  std::vector<Vector3> faceNormals;
  faceNormals.reserve(mesh.Faces().size());
  std::unordered_map<long long, Vector3> smoothSums;
  smoothSums.reserve(mesh.SharedVertices().size());
  std::vector<int> groupsOfFace;
  for (const auto& face : mesh.Faces()) {
    Vector3 normal = FaceNormal(mesh, *face);
    faceNormals.push_back(normal);
    if (face->SmoothingGroup() <= 0) continue;
    // A face counts once per shared group even when two of its corners sit in it.
    groupsOfFace.clear();
    for (int index : face->DistinctIndexes()) groupsOfFace.push_back(lookup[index]);
    std::sort(groupsOfFace.begin(), groupsOfFace.end());
    groupsOfFace.erase(std::unique(groupsOfFace.begin(), groupsOfFace.end()), groupsOfFace.end());
    for (int group : groupsOfFace) smoothSums[GroupKey(group, face->SmoothingGroup())] += normal;
  }
  for (auto& [key, sum] : smoothSums) sum = sum.Normalized();
  std::vector<Vector3> normals(mesh.VertexCount());
  for (size_t f = 0; f < mesh.Faces().size(); ++f) {
    const Face& face = *mesh.Faces()[f];
    for (int index : face.DistinctIndexes())
      normals[index] = face.SmoothingGroup() <= 0 ? faceNormals[f]
                                                  : smoothSums.find(GroupKey(lookup[index], face.SmoothingGroup()))->second;
  }
  return normals;
}

std::vector<Vector4> ComputeTangents(const PolyMesh& mesh, const std::vector<Vector3>& normals) {
  int count = mesh.VertexCount();
  std::vector<Vector3> tan(count);
  std::vector<Vector3> bitan(count);
  const auto& p = mesh.Positions();
  const auto& uv = mesh.Textures();
  for (const auto& face : mesh.Faces()) {
    const auto& indexes = face->Indexes();
    for (size_t t = 0; t + 2 < indexes.size(); t += 3) {
      int i0 = indexes[t], i1 = indexes[t + 1], i2 = indexes[t + 2];
      Vector3 e1 = p[i1] - p[i0];
      Vector3 e2 = p[i2] - p[i0];
      Vector2 d1 = uv[i1] - uv[i0];
      Vector2 d2 = uv[i2] - uv[i0];
      float det = d1.x * d2.y - d2.x * d1.y;
      if (std::fabs(det) < 1e-12f || !std::isfinite(det)) continue;
      float r = 1.0f / det;
      Vector3 sdir = (e1 * d2.y - e2 * d1.y) * r;
      Vector3 tdir = (e2 * d1.x - e1 * d2.x) * r;
      for (int i : {i0, i1, i2}) {
        tan[i] += sdir;
        bitan[i] += tdir;
      }
    }
  }
  std::vector<Vector4> tangents(count);
  for (int i = 0; i < count; ++i) {
    const Vector3& n = normals[i];
    Vector3 t = (tan[i] - n * Vector3::Dot(n, tan[i])).Normalized();
    if (t == Vector3::zero) {
      tangents[i] = {Vector3::Orthogonal(n).x, Vector3::Orthogonal(n).y, Vector3::Orthogonal(n).z, 1.0f};
      continue;
    }
    // The engine's rule, which its tangent recalculation and the Standard shader share: cross(n, t) * w runs along
    // the direction in which v grows.
    float w = Vector3::Dot(Vector3::Cross(n, t), bitan[i]) < 0.0f ? -1.0f : 1.0f;
    tangents[i] = {t.x, t.y, t.z, w};
  }
  return tangents;
}

}  // namespace Plykit
