/*
 * Gives each vertex a unit normal averaged from nearby faces. A first pass stores one normal per
 * triangle and files every corner of a valid triangle under its rounded position; a second pass
 * goes through each group and adds up the face normals close enough to each corner's own. Grouping
 * has to finish before any averaging, since a group can gather corners from several submeshes.
 */
#include "core/face_editor/NormalSolver.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Mesh.h"

namespace MeshTools {

using VornEngine::Vector3;

namespace {
std::int64_t Rounded(float value) {
  return static_cast<std::int64_t>(std::nearbyint(value * static_cast<float>(NormalSolver::VertexKey::Tolerance)));
}
}  // namespace

NormalSolver::VertexKey::VertexKey(const Vector3& position)
    : _x(Rounded(position.x)), _y(Rounded(position.y)), _z(Rounded(position.z)) {}

std::uint32_t NormalSolver::VertexKey::Hash() const {
  // Unsigned arithmetic wraps as the 64-bit original does, without signed overflow.
  std::uint64_t h = static_cast<std::uint64_t>(FNV32Init);
  for (std::int64_t value : {_x, _y, _z})
    h = (h ^ static_cast<std::uint64_t>(value)) * static_cast<std::uint64_t>(FNV32Prime);
  return static_cast<std::uint32_t>(h) ^ static_cast<std::uint32_t>(h >> 32);
}

void NormalSolver::RecalculateNormals(VornEngine::Mesh& mesh, float angle) {
  // Comparing dot products with this cosine avoids an acos per pair. At 0 degrees it is 1; at 100
  // it is about -0.17, so two faces at a right angle (dot 0) blend.
  const float threshold = std::cos(angle * 3.14159265358979323846f / 180.0f);
  const std::vector<Vector3> vertices = mesh.Vertices();
  const int vertexCount = static_cast<int>(vertices.size());
  std::vector<Vector3> normals(vertices.size());
  std::vector<std::vector<Vector3>> triangleNormals(static_cast<std::size_t>(mesh.SubMeshCount()));
  std::unordered_map<VertexKey, std::vector<VertexEntry>, VertexKeyHash> groups;

  for (int submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
    const std::vector<int> triangles = mesh.GetTriangles(submesh);
    std::vector<Vector3>& faceNormals = triangleNormals[static_cast<std::size_t>(submesh)];
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const int corners[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
      const int triangle = static_cast<int>(i / 3);
      // The zero placeholder goes in before the index check, so that a skipped triangle still
      // takes a slot and faceNormals stays indexed by i / 3.
      faceNormals.push_back(Vector3::zero);
      bool valid = true;
      for (int corner : corners) valid = valid && corner >= 0 && corner < vertexCount;
      if (!valid) continue;
      const Vector3& a = vertices[corners[0]];
      faceNormals.back() = Vector3::Cross(vertices[corners[1]] - a, vertices[corners[2]] - a).Normalized();
      for (int corner : corners) groups[VertexKey(vertices[corner])].push_back({submesh, triangle, corner});
    }
  }

  for (const auto& [key, entries] : groups) {
    for (const VertexEntry& entry : entries) {
      const Vector3& own = triangleNormals[entry.MeshIndex][entry.TriangleIndex];
      Vector3 sum = Vector3::zero;
      for (const VertexEntry& other : entries) {
        const Vector3& normal = triangleNormals[other.MeshIndex][other.TriangleIndex];
        // The entry's own triangle always counts: a unit normal's dot with itself may round just below 1.
        if (&other == &entry || Vector3::Dot(own, normal) >= threshold) sum += normal;
      }
      // Runs once per corner, so for a vertex index used by several triangles the last entry in
      // the group decides.
      normals[entry.VertexIndex] = sum.Normalized();
    }
  }
  mesh.SetNormals(normals);
}

}  // namespace MeshTools
