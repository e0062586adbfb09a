/*
 * Splits triangles on working copies of the mesh's lists: midpoints are appended behind the
 * original vertices, and a map keyed by edge lets neighbouring triangles reuse them. The mesh is
 * written to after the size check has passed, so a refusal leaves it as it was. Vertices go back
 * before triangles, because the new indexes refer to the appended vertices.
 */
#include "tools/sculpting/VertexSubdivision.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Mesh.h"
#include "tools/sculpting/Carvix_Debug.h"

namespace Carvix::VertexSubdivision {

using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr int kMaxVertices = 90000;

// The working lists of one call.
struct Lists {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<Vector2> uv, uv2, uv3;
  std::vector<int> indices;
  std::unordered_map<std::uint64_t, int> newVerts;
};

std::uint64_t Key(int p, int q) {
  // The key is ordered: (1, 2) gives 0x100000002 and (2, 1) gives 0x200000001, so callers look up
  // both. Going through uint32 keeps q out of the upper half.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(p)) << 32 | static_cast<std::uint32_t>(q);
}

template <class T>
void AppendAverage(std::vector<T>& list, int p, int q) {
  // An empty list means the mesh lacks this attribute and must stay empty; the others grow by one
  // per midpoint and so stay parallel to the vertices.
  if (!list.empty()) list.push_back((list[p] + list[q]) * 0.5f);
}

int Midpoint(Lists& l, int p, int q) {
  if (auto found = l.newVerts.find(Key(p, q)); found != l.newVerts.end()) return found->second;
  if (auto found = l.newVerts.find(Key(q, p)); found != l.newVerts.end()) return found->second;
  const int index = static_cast<int>(l.vertices.size());
  // Stored reversed, because a neighbour with the same winding walks the shared edge backwards and
  // then finds it at the first lookup.
  l.newVerts.emplace(Key(q, p), index);
  l.vertices.push_back((l.vertices[p] + l.vertices[q]) * 0.5f);
  if (!l.normals.empty()) l.normals.push_back((l.normals[p] + l.normals[q]).Normalized());
  AppendAverage(l.colors, p, q);
  AppendAverage(l.uv, p, q);
  AppendAverage(l.uv2, p, q);
  AppendAverage(l.uv3, p, q);
  return index;
}

}  // namespace

void Subdivide(VornEngine::Mesh& mesh) {
  Lists l;
  l.vertices = mesh.Vertices();
  l.normals = mesh.Normals();
  l.colors = mesh.Colors();
  l.uv = mesh.Uv();
  l.uv2 = mesh.Uv2();
  l.uv3 = mesh.Uv3();
  const std::vector<int> triangles = mesh.Triangles();
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int i1 = triangles[t], i2 = triangles[t + 1], i3 = triangles[t + 2];
    const int a = Midpoint(l, i1, i2);
    const int b = Midpoint(l, i2, i3);
    const int c = Midpoint(l, i3, i1);
    // Three corner triangles, then the middle one, in the original winding. Corners 0, 1, 2 with
    // midpoints 3, 4, 5 give 0 3 5, 1 4 3, 2 5 4 and 3 4 5.
    l.indices.insert(l.indices.end(), {i1, a, c, i2, b, a, i3, c, b, a, b, c});
  }
  const int count = static_cast<int>(l.vertices.size());
  if (count > kMaxVertices) {
    Carvix_Debug::Debug(nullptr,
                        "The Subdivision couldn't be proceeded due to Vorn mesh limitations. The mesh [" +
                            std::to_string(count) + "] would have more than 90k vertices",
                        Carvix_Debug::DebugType::Information);
    return;
  }
  // 16-bit indexes hold at most 65,536 vertices.
  if (count > 65536) mesh.SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh.SetVertices(l.vertices);
  if (!l.normals.empty()) mesh.SetNormals(l.normals);
  if (!l.colors.empty()) mesh.SetColors(l.colors);
  if (!l.uv.empty()) mesh.SetUVs(0, l.uv);
  if (!l.uv2.empty()) mesh.SetUVs(1, l.uv2);
  if (!l.uv3.empty()) mesh.SetUVs(2, l.uv3);
  mesh.SetTriangles(l.indices);
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  mesh.RecalculateTangents();
}

}  // namespace Carvix::VertexSubdivision
