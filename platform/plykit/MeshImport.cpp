#include "platform/plykit/MeshImport.h"

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/QuadOperations.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

void CheckSource(const MeshArrays& source) {
  size_t n = source.positions.size();
  auto checkSize = [&](size_t size, const char* name) {
    if (size != 0 && size != n)
      throw VornEngine::ArgumentException(std::string(name) + " has " + std::to_string(size) + " entries for " +
                                              std::to_string(n) + " positions",
                                          "source");
  };
  checkSize(source.colors.size(), "colors");
  checkSize(source.uv0.size(), "uv0");
  checkSize(source.uv1.size(), "uv1");
  checkSize(source.uv2.size(), "uv2");
  checkSize(source.uv3.size(), "uv3");
  for (size_t s = 0; s < source.submeshes.size(); ++s) {
    const SourceSubmesh& submesh = source.submeshes[s];
    size_t corners = submesh.topology == SourceTopology::Triangles ? 3 : submesh.topology == SourceTopology::Quads ? 4 : 1;
    if (submesh.indexes.size() % corners != 0)
      throw VornEngine::ArgumentException("Submesh " + std::to_string(s) + " has " +
                                              std::to_string(submesh.indexes.size()) + " indexes, not a multiple of " +
                                              std::to_string(corners),
                                          "source");
    for (size_t k = 0; k < submesh.indexes.size(); ++k)
      if (submesh.indexes[k] < 0 || submesh.indexes[k] >= static_cast<int>(n))
        throw VornEngine::ArgumentException("Submesh " + std::to_string(s) + " index " + std::to_string(k) + " (" +
                                                std::to_string(submesh.indexes[k]) + ") is out of range",
                                            "source");
  }
}

}  // namespace

void ImportMesh(const MeshArrays& source, const ImportSettings& settings, PolyMesh& target) {
  CheckSource(source);
  bool manual = !source.uv0.empty();
  std::vector<int> corners;  // source index of each new vertex
  FaceList faces;
  for (size_t s = 0; s < source.submeshes.size(); ++s) {
    const SourceSubmesh& submesh = source.submeshes[s];
    int size = submesh.topology == SourceTopology::Triangles ? 3 : submesh.topology == SourceTopology::Quads ? 4 : 0;
    if (size == 0) continue;
    for (size_t k = 0; k + size <= submesh.indexes.size(); k += size) {
      int base = static_cast<int>(corners.size());
      for (int c = 0; c < size; ++c) corners.push_back(submesh.indexes[k + c]);
      auto face = Face::CreateDefault(size == 3 ? std::vector<int>{base, base + 1, base + 2}
                                                : std::vector<int>{base, base + 1, base + 2, base + 2, base + 3, base});
      face->SetSubmeshIndex(static_cast<int>(s));
      face->SetManualUV(manual);
      faces.push_back(face);
    }
  }
  std::vector<Vertex> vertices;
  vertices.reserve(corners.size());
  for (int index : corners) {
    Vertex v;
    v.position = source.positions[index];
    if (!source.colors.empty()) v.color = source.colors[index];
    if (manual) v.uv0 = source.uv0[index];
    if (!source.uv1.empty()) v.uv1 = source.uv1[index];
    if (!source.uv2.empty()) v.uv2 = source.uv2[index];
    if (!source.uv3.empty()) v.uv3 = source.uv3[index];
    vertices.push_back(v);
  }
  target.Clear();
  target.SetVertices(vertices);
  target.SetFaces(faces);
  target.SetSharedVertices(GroupByPosition(target.Positions()));
  if (settings.quads) ToQuads(target, target.Faces(), settings.smoothing);
  if (settings.smoothing) {
    ApplySmoothingGroups(target, target.Faces(), settings.smoothingAngle);
  } else {
    for (const auto& face : target.Faces()) face->SetSmoothingGroup(0);
  }
  target.Refresh(RefreshMask::Normals | RefreshMask::Tangents | RefreshMask::Colors);
}

void Append(PolyMesh& target, const PolyMesh& other, const VornEngine::Matrix4x4& otherToThis,
            const std::vector<int>& submeshMap) {
  int offset = target.VertexCount();
  int groupBase = static_cast<int>(target.SharedVertices().size());
  std::vector<Vertex> vertices = other.GetVertices();
  for (Vertex& v : vertices) {
    v.position = otherToThis.MultiplyPoint3x4(v.position);
    v.normal = otherToThis.MultiplyVector(v.normal).Normalized();
    Vector3 tangent = otherToThis.MultiplyVector(static_cast<Vector3>(v.tangent)).Normalized();
    v.tangent = {tangent.x, tangent.y, tangent.z, v.tangent.w};
  }
  std::vector<int> groups;
  groups.reserve(vertices.size());
  for (int group : other.SharedLookup()) groups.push_back(groupBase + group);
  std::vector<int> textures = target.SharedTextureLookup();
  int textureBase = 0;
  for (int t : textures) textureBase = std::max(textureBase, t + 1);
  target.AppendVertices(vertices, groups);
  for (int t : other.SharedTextureLookup()) textures.push_back(t < 0 ? -1 : textureBase + t);
  target.SetSharedTextures(std::move(textures));
  for (const auto& face : other.Faces()) {
    auto clone = Face::Clone(*face);
    std::vector<int> indexes = clone->Indexes();
    for (int& index : indexes) index += offset;
    clone->SetIndexes(std::move(indexes));
    int s = clone->SubmeshIndex();
    if (s >= 0 && s < static_cast<int>(submeshMap.size())) clone->SetSubmeshIndex(submeshMap[s]);
    target.AppendFace(clone);
  }
}

}  // namespace Plykit
