/*
 * Runs a whole import in one go by driving MeshImporter through its stages, and joins one mesh to
 * the end of another. Append renumbers the added vertices, groups and texture groups to follow the
 * target's, so it reads each base from the target before adding anything.
 */
#include "platform/plykit/MeshImport.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "platform/plykit/MeshImporter.h"

namespace Plykit {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

void ImportMesh(const MeshArrays& source, const ImportSettings& settings, PolyMesh& target) {
  ImportUnrefreshed(source, settings, target);
  target.Refresh(RefreshMask::Normals | RefreshMask::Tangents | RefreshMask::Colors);
}

void ImportUnrefreshed(const MeshArrays& source, const ImportSettings& settings, PolyMesh& target) {
  MeshImporter importer(source, settings, target);
  importer.MakeFaces(std::numeric_limits<std::size_t>::max());
  // Even with an unlimited count, a call returns false after gathering channels, clearing the
  // target or freeing old faces, so one call is not enough.
  while (!importer.ReplaceVertices(std::numeric_limits<std::size_t>::max())) {
  }
  importer.ReplaceFaces();
  importer.FinishFaces();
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
  // One past the highest group in use: for -1, 0, 2 the base is 3, and the other mesh's group 1
  // becomes 4. A -1 marks a vertex without a texture group and stays -1.
  for (int t : textures) textureBase = std::max(textureBase, t + 1);
  target.AppendVertices(vertices, groups);
  for (int t : other.SharedTextureLookup()) textures.push_back(t < 0 ? -1 : textureBase + t);
  target.SetSharedTextures(std::move(textures));
  for (const auto& face : other.Faces()) {
    // The indexes and submesh are changed on a clone, so the other mesh keeps its own faces as
    // they were.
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
