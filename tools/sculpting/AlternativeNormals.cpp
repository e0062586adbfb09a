/*
 * Computes vertex normals in two passes: the first works out one normal per triangle and files
 * each triangle corner under its position's grid key, the second sums, for each corner, the
 * triangle normals in the same group that pass the angle test. The mesh overload feeds a mesh's
 * own arrays through this and stores the result back.
 */
#include "tools/sculpting/AlternativeNormals.h"

#include <cmath>
#include <unordered_map>

#include "platform/graphics/Mesh.h"
#include "tools/sculpting/VertexKey.h"

namespace Carvix::AlternativeNormals {

using VornEngine::Vector3;

std::vector<Vector3> RecalculateNormals(const NormalData& nd, float angle) {
  const float cosine = std::cos(angle * 0.017453292f);
  const std::vector<Vector3>& v = nd.vertices;
  const int count = static_cast<int>(v.size());
  std::unordered_map<VertexKey, std::vector<VertexEntry>, VertexKeyHash> groups(v.size());
  const int triangleCount = static_cast<int>(nd.triangles.size() / 3);
  std::vector<Vector3> triangleNormals(triangleCount);
  for (int t = 0; t < triangleCount; ++t) {
    const int i1 = nd.triangles[3 * t], i2 = nd.triangles[3 * t + 1], i3 = nd.triangles[3 * t + 2];
    // A skipped triangle keeps a zero normal but enters no group, so the second pass never reads
    // it.
    if (i1 < 0 || i2 < 0 || i3 < 0 || i1 >= count || i2 >= count || i3 >= count) continue;
    triangleNormals[t] = Vector3::Cross(v[i2] - v[i1], v[i3] - v[i1]).Normalized();
    for (int index : {i1, i2, i3}) groups[VertexKey(v[index])].push_back({0, t, index});
  }
  std::vector<Vector3> normals(v.size());
  for (const auto& [key, entries] : groups) {
    for (const VertexEntry& l : entries) {
      Vector3 sum;
      for (const VertexEntry& r : entries) {
        // Corners with the same index join whatever the angle. At 60 degrees (cosine 0.5) two
        // faces meeting at 90 degrees stay sharp if their vertices are split, but blend if they
        // share one index.
        if (r.VertexIndex == l.VertexIndex ||
            Vector3::Dot(triangleNormals[l.TriangleIndex], triangleNormals[r.TriangleIndex]) >= cosine) {
          sum = sum + triangleNormals[r.TriangleIndex];
        }
      }
      normals[l.VertexIndex] = sum.Normalized();
    }
  }
  return normals;
}

void RecalculateNormals(VornEngine::Mesh& mesh, float angle) {
  mesh.SetNormals(RecalculateNormals({mesh.Vertices(), mesh.Triangles(), mesh.Normals()}, angle));
}

}  // namespace Carvix::AlternativeNormals
