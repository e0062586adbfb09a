/*
 * Splits the triangles of a mesh into smaller ones and returns the result as a new mesh, leaving
 * the source as it was. A mesh with several submeshes is taken apart into one mesh per submesh,
 * each is refined alone, and the parts are combined again in order. A refinement pass reads
 * submesh 0 into a Pass, appends new vertices behind the old ones so that old indexes stay valid,
 * collects the new triangles and writes it all back. Larger levels are reached by repeating passes
 * that cut edges in two or in three.
 */
#include "tools/deformer/MeshSubdivider.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/CombineInstance.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshTopology.h"

namespace Arbelt::MeshDeformer3 {

using VornEngine::Color;
using VornEngine::Mesh;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

constexpr int kChannels = 4;
constexpr float kMinLength = 1e-5f;
// The most vertices 16-bit indexes address.
constexpr std::size_t kUInt16Vertices = 65536;

// Edge keys of two vertex indexes: 32 bits each, so any mesh size has unique keys.
std::uint64_t EdgeKey(int a, int b) {
  // The cast to 32 unsigned bits comes first, so that a negative b could not spread its sign over
  // a's half. The order counts: (1, 2) and (2, 1) give different keys.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

// Takes a plain sum, as the division removes its scale. Opposite normals such as (0, 1, 0) and (0,
// -1, 0) cancel out and give zero instead of a division by zero.
Vector3 SubdividedNormalOrZero(const Vector3& v) {
  const float length = v.Magnitude();
  return length > kMinLength ? v / length : Vector3::zero;
}

// The xyz of a blended tangent over its four-component length, with the blended handedness.
Vector4 TangentOf(const Vector4& m, float w) {
  const float length = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z + m.w * m.w);
  if (length <= kMinLength) return {0, 0, 0, w};
  return {m.x / length, m.y / length, m.z / length, w};
}

Vector4 Mean(const Vector4& a, const Vector4& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, (a.w + b.w) / 2}; }
Color Mean(const Color& a, const Color& b) { return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2}; }
Color Mean(const Color& a, const Color& b, const Color& c) {
  return {(a.r + b.r + c.r) / 3, (a.g + b.g + c.g) / 3, (a.b + b.b + c.b) / 3, (a.a + b.a + c.a) / 3};
}

// The working lists of one pass over one mesh.
struct Pass {
  std::vector<Vector3> vertices;
  // This list and the other attribute lists are either empty, when the mesh lacks the attribute,
  // or grow by one entry with each new vertex, which keeps them in step with the positions.
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::array<std::vector<Vector2>, kChannels> uvs;
  std::vector<int> indices;
  // Index of the vertex already made for an edge key. The four-way split keeps one midpoint for
  // both directions of an edge, while the nine-way split keeps a separate point for each
  // direction, so one Pass must not serve both.
  std::unordered_map<std::uint64_t, int> edgeVertices;

  explicit Pass(const Mesh& mesh)
      : vertices(mesh.Vertices()), normals(mesh.Normals()), tangents(mesh.Tangents()), colors(mesh.Colors()) {
    for (int channel = 0; channel < kChannels; ++channel) mesh.GetUVs(channel, uvs[static_cast<std::size_t>(channel)]);
    // Exact for the four-way split, with 12 indexes for each old 3; the nine-way split writes 27
    // and lets the list grow.
    indices.reserve(mesh.GetTriangles(0).size() * 4);
  }

  // Appends the vertex blended from x, y and z with weights summing to one (y and z may repeat x).
  int Blend(int x, int y, int z) {
    const auto at = [](auto& list, int i) -> const auto& { return list[static_cast<std::size_t>(i)]; };
    const int index = static_cast<int>(vertices.size());
    // Repeating a corner doubles its weight: with x and z at 0 and y at 3 the point is (0 + 3 + 0)
    // / 3 = 1, one third of the way from x to y.
    vertices.push_back((at(vertices, x) + at(vertices, y) + at(vertices, z)) / 3);
    if (!normals.empty()) normals.push_back(SubdividedNormalOrZero(at(normals, x) + at(normals, y) + at(normals, z)));
    if (!tangents.empty()) {
      const Vector4 tx = at(tangents, x), ty = at(tangents, y), tz = at(tangents, z);
      tangents.push_back(TangentOf(Mean(Mean(tx, ty), tz), (tx.w + ty.w + tz.w) / 3));
    }
    if (!colors.empty()) colors.push_back(Mean(at(colors, x), at(colors, y), at(colors, z)));
    for (std::vector<Vector2>& uv : uvs) {
      if (!uv.empty()) uv.push_back((at(uv, x) + at(uv, y) + at(uv, z)) / 3);
    }
    return index;
  }

  // The midpoint of edge a-b, made once for both directions of the edge.
  int Midpoint(int a, int b) {
    // Neighbours with the same winding walk their common edge in opposite directions: after (0, 1,
    // 2) stored edge 1-2, (2, 1, 3) asks for 2-1 and finds it here. The second lookup serves
    // neighbours wound the other way. Sharing goes by index, so where vertices are split at a seam
    // each side gets its own midpoint and keeps its own attributes.
    if (const auto found = edgeVertices.find(EdgeKey(b, a)); found != edgeVertices.end()) return found->second;
    if (const auto found = edgeVertices.find(EdgeKey(a, b)); found != edgeVertices.end()) return found->second;
    const auto at = [](auto& list, int i) -> const auto& { return list[static_cast<std::size_t>(i)]; };
    const int index = static_cast<int>(vertices.size());
    edgeVertices.emplace(EdgeKey(a, b), index);
    vertices.push_back((at(vertices, a) + at(vertices, b)) * 0.5f);
    if (!normals.empty()) normals.push_back(SubdividedNormalOrZero(at(normals, a) + at(normals, b)));
    if (!tangents.empty()) {
      const Vector4 ta = at(tangents, a), tb = at(tangents, b);
      tangents.push_back(TangentOf(Mean(ta, tb), ta.w + (tb.w - ta.w) * 0.5f));
    }
    if (!colors.empty()) colors.push_back(Mean(at(colors, a), at(colors, b)));
    for (std::vector<Vector2>& uv : uvs) {
      if (!uv.empty()) uv.push_back((at(uv, a) + at(uv, b)) * 0.5f);
    }
    return index;
  }

  // A third point of an edge (z repeats x or y) is shared under the edge's ordered key; the centre never is.
  int Third(int x, int y, int z) {
    if (z != x && z != y) return Blend(x, y, z);
    // The key starts with the nearer end: (1, 2) is the point a third of the way from 1, and (2,
    // 1) the one a third from 2. A neighbour walking the edge backwards asks for the same two keys
    // in the other order, so it reuses both points.
    const std::uint64_t key = EdgeKey(x, y);
    if (const auto found = edgeVertices.find(key); found != edgeVertices.end()) return found->second;
    const int index = Blend(x, y, z);
    edgeVertices.emplace(key, index);
    return index;
  }

  // Moves the lists into the mesh, so a Pass is spent after this call.
  void WriteBack(Mesh& mesh) {
    // Must come before the triangles are set: 65536 vertices still end at index 65535, and one
    // more no longer fits 16 bits. The format is only ever raised here.
    if (vertices.size() > kUInt16Vertices) mesh.SetIndexFormat(VornEngine::IndexFormat::UInt32);
    mesh.SetVertices(std::move(vertices));
    if (!normals.empty()) mesh.SetNormals(std::move(normals));
    if (!tangents.empty()) mesh.SetTangents(std::move(tangents));
    if (!colors.empty()) mesh.SetColors(std::move(colors));
    for (int channel = 0; channel < kChannels; ++channel) {
      const std::vector<Vector2>& uv = uvs[static_cast<std::size_t>(channel)];
      if (!uv.empty()) mesh.SetUVs(channel, uv);
    }
    // Set last, because the new indexes refer to vertices that the mesh has only after the calls
    // above.
    mesh.SetTriangles(std::move(indices), 0);
  }
};

// Copies the values of the used vertices through the renumbering, or drops an array of the wrong length.
template <typename T>
bool Remap(const std::vector<T>& source, std::size_t vertexCount, const std::vector<int>& used, const char* name,
           std::vector<T>& out) {
  // An empty source means the mesh lacks the attribute, so there is no warning. On false the
  // caller leaves the attribute unset; otherwise a source of A, B, C, D with used 2, 0 gives C, A.
  if (source.empty()) return false;
  if (source.size() != vertexCount) {
    VornEngine::Debug::LogWarning(std::string(name) + ".Length != vertices.Length");
    return false;
  }
  out.clear();
  out.reserve(used.size());
  for (const int index : used) out.push_back(source[static_cast<std::size_t>(index)]);
  return true;
}

}  // namespace

Mesh* MeshSubdivider::DuplicateMesh(const Mesh& mesh) { return VornEngine::Object::Instantiate(&mesh); }

namespace {

// Only triangles can be split; anything else is said and left as it is.
bool HasTriangles(const Mesh& mesh, int submeshIndex) {
  const VornEngine::MeshTopology topology = mesh.GetTopology(submeshIndex);
  if (topology == VornEngine::MeshTopology::Triangles) return true;
  VornEngine::Debug::LogWarning(fmt::format(
      "Extract Submesh method could handle triangle topology only. Current topology is {}. Mesh name {} "
      "submeshIndex {}",
      static_cast<int>(topology), mesh.Name(), submeshIndex));
  return false;
}

}  // namespace

// Gives a mesh with just the vertices its submesh uses, numbered in order of first use. Triangles
// 7 3 9, 3 7 4 become 0 1 2, 1 0 3, with used holding 7, 3, 9, 4. The result is null for a submesh
// that is not made of triangles, and the caller has to handle that.
Mesh* MeshSubdivider::ExtractSubmesh(const Mesh& mesh, int submeshIndex) {
  if (!HasTriangles(mesh, submeshIndex)) return nullptr;
  std::vector<int> triangles = mesh.GetTriangles(submeshIndex);
  const std::vector<Vector3> sourceVertices = mesh.Vertices();
  // -1 marks a vertex not met yet; 0 is a valid new index.
  std::vector<int> newIndex(sourceVertices.size(), -1);
  std::vector<int> used;
  for (int& index : triangles) {
    // A reference, so the assignment below is remembered for later uses of the same vertex.
    int& renumbered = newIndex[static_cast<std::size_t>(index)];
    if (renumbered < 0) {
      renumbered = static_cast<int>(used.size());
      used.push_back(index);
    }
    index = renumbered;
  }
  const std::size_t count = sourceVertices.size();
  Mesh* result = Mesh::Create();
  if (used.size() > kUInt16Vertices) result->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  std::vector<Vector3> vertices;
  Remap(sourceVertices, count, used, "vertices", vertices);
  result->SetVertices(std::move(vertices));
  if (std::vector<Color> colors; Remap(mesh.Colors(), count, used, "colors", colors)) result->SetColors(colors);
  if (std::vector<VornEngine::Color32> colors; Remap(mesh.Colors32(), count, used, "colors32", colors)) {
    result->SetColors32(colors);
  }
  if (std::vector<Vector3> normals; Remap(mesh.Normals(), count, used, "normals", normals)) result->SetNormals(normals);
  if (std::vector<Vector4> tangents; Remap(mesh.Tangents(), count, used, "tangents", tangents)) {
    result->SetTangents(tangents);
  }
  // Named only for the warning; the position in the array is the channel.
  static constexpr std::array<const char*, kChannels> kUvNames{"uv", "uv2", "uv3", "uv4"};
  for (int channel = 0; channel < kChannels; ++channel) {
    std::vector<Vector2> source;
    mesh.GetUVs(channel, source);
    if (std::vector<Vector2> uv; Remap(source, count, used, kUvNames[static_cast<std::size_t>(channel)], uv)) {
      result->SetUVs(channel, uv);
    }
  }
  if (std::vector<VornEngine::BoneWeight> weights; Remap(mesh.BoneWeights(), count, used, "boneWeights", weights)) {
    result->SetBoneWeights(weights);
  }
  result->SetTriangles(std::move(triangles), 0);
  return result;
}

// The callback gets a mesh that it may change freely and whose submesh 0 is the one to refine. A
// source with at most one submesh skips the split and combine: its copy is refined directly, or
// returned unrefined if it has no submesh or no triangles.
Mesh* MeshSubdivider::Subdivide(const Mesh& mesh, const std::function<void(Mesh&)>& refine) {
  if (mesh.SubMeshCount() <= 1) {
    Mesh* copy = DuplicateMesh(mesh);
    // The count is tested first, so that submesh 0 is not queried on a mesh that has none.
    if (mesh.SubMeshCount() == 1 && HasTriangles(mesh, 0)) refine(*copy);
    return copy;
  }
  std::vector<Mesh*> parts;
  std::size_t vertexCount = 0;
  for (int submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
    Mesh* part = ExtractSubmesh(mesh, submesh);
    if (part) {
      refine(*part);
    } else {
      // Left as it is: a copy holding only this submesh, so the source is never refined in place.
      part = DuplicateMesh(mesh);
      const VornEngine::MeshTopology topology = mesh.GetTopology(submesh);
      // Reduces the copy to a single slot, which then takes the indexes of this submesh. The copy
      // still holds all the source's vertices, and they count in full towards the total below.
      part->SetSubMeshCount(1);
      part->SetIndices(mesh.GetIndices(submesh), topology, 0);
    }
    vertexCount += static_cast<std::size_t>(part->VertexCount());
    parts.push_back(part);
  }
  std::vector<VornEngine::CombineInstance> instances;
  for (Mesh* part : parts) instances.push_back({.mesh = part, .subMeshIndex = 0});
  Mesh* result = Mesh::Create();
  // Decided from the total after refinement, since parts that each fit 16-bit indexes may exceed
  // them together.
  if (vertexCount > kUInt16Vertices) result->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  // The parts stay separate submeshes in the source's order, and no transforms are applied, as the
  // instances carry none.
  result->CombineMeshes(instances, false, false);
  // The parts are temporary and may go only after the combine has read them.
  for (Mesh* part : parts) VornEngine::Object::DestroyImmediate(part);
  return result;
}

Mesh* MeshSubdivider::Subdivide(const Mesh& mesh, int level) {
  return Subdivide(mesh, [level](Mesh& part) { SubdivideSubmesh(part, level); });
}

Mesh* MeshSubdivider::Subdivide4(const Mesh& mesh) { return Subdivide(mesh, &Subdivide4Submesh); }

Mesh* MeshSubdivider::Subdivide9(const Mesh& mesh) { return Subdivide(mesh, &Subdivide9Submesh); }

// Cuts each edge into at least level pieces, using factors of 3 and 2. Level 6 takes one nine-way
// and one four-way pass. Level 5 has neither factor, so it is raised to 6 and gives 36 triangles
// for each old one. Level 10 is halved to 5, raised to 6 and ends at 12 pieces.
void MeshSubdivider::SubdivideSubmesh(Mesh& mesh, int level) {
  // Levels below 2 change nothing. The test also keeps out 0, which divides by 3 without end in
  // the loop below.
  while (level >= 2) {
    for (; level % 3 == 0; level /= 3) Subdivide9Submesh(mesh);
    for (; level % 2 == 0; level /= 2) Subdivide4Submesh(mesh);
    // The level is odd here, so adding one makes it even and the next round can halve it; that is
    // why the loop ends.
    if (level > 3) ++level;
  }
}

void MeshSubdivider::Subdivide4Submesh(Mesh& mesh) {
  const std::vector<int> triangles = mesh.GetTriangles(0);
  Pass pass(mesh);
  // The bound drops an incomplete triple at the end and also copes with an empty list.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int i1 = triangles[t], i2 = triangles[t + 1], i3 = triangles[t + 2];
    const int a = pass.Midpoint(i1, i2);
    const int b = pass.Midpoint(i2, i3);
    const int c = pass.Midpoint(i3, i1);
    // Three corner triangles and the middle one, all wound like the source. Triangle 0 1 2 of a
    // three-vertex mesh gets midpoints 3, 4, 5 and becomes 0 3 5, 1 4 3, 2 5 4, 3 4 5.
    pass.indices.insert(pass.indices.end(), {i1, a, c, i2, b, a, i3, c, b, a, b, c});
  }
  pass.WriteBack(mesh);
}

void MeshSubdivider::Subdivide9Submesh(Mesh& mesh) {
  const std::vector<int> triangles = mesh.GetTriangles(0);
  Pass pass(mesh);
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int i1 = triangles[t], i2 = triangles[t + 1], i3 = triangles[t + 2];
    // On each edge the point numbered 1 lies near the corner where the walk i1, i2, i3 enters the
    // edge, and the one numbered 2 near the corner where it leaves.
    const int a1 = pass.Third(i1, i2, i1), a2 = pass.Third(i2, i1, i2);
    const int b1 = pass.Third(i2, i3, i2), b2 = pass.Third(i3, i2, i3);
    const int c1 = pass.Third(i3, i1, i3), c2 = pass.Third(i1, i3, i1);
    const int d = pass.Third(i1, i2, i3);
    // Three corner triangles, then six around the centre d, whose rim runs a1, a2, b1, b2, c1, c2.
    // Following the rim in that order keeps the source's winding. A lone triangle ends with 10
    // vertices: 3 corners, 6 edge points and the centre.
    pass.indices.insert(pass.indices.end(), {i1, a1, c2, i2, b1, a2, i3, c1, b2, d,  a1, a2, d,  b1,
                                             b2, d,  c1, c2, d,  c2, a1, d,  a2, b1, d,  b2, c1});
  }
  pass.WriteBack(mesh);
}

}  // namespace Arbelt::MeshDeformer3
