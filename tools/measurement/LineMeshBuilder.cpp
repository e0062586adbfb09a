/*
 * Fills meshes with the lines and points of a polyline, choosing between a full rebuild and a
 * cheaper replacement of positions. The loop overload of BuildLines works out the index pairs and
 * hands them to the pair overload, which does the writing. Colours are written only in a full
 * rebuild.
 */
#include "tools/measurement/LineMeshBuilder.h"

#include <numeric>
#include <string>
#include <utility>

#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshTopology.h"

namespace Arbelt::DaRevadi {

std::vector<int> LineMeshBuilder::SegmentIndexes(int count, bool loop) {
  const int pairs = loop ? count : count - 1;
  std::vector<int> indexes;
  // For no vertex without loop, pairs is -1, which cast to size_t would make reserve ask for a
  // huge size and throw.
  if (pairs <= 0) return indexes;
  indexes.reserve(static_cast<std::size_t>(pairs) * 2);
  for (int k = 0; k < pairs; ++k) {
    indexes.push_back(k);
    // The modulo matters only for the closing pair: 3 vertices give (0, 1), (1, 2), and with loop
    // also (2, 0).
    indexes.push_back((k + 1) % count);
  }
  return indexes;
}

void LineMeshBuilder::BuildLines(VornEngine::Mesh& mesh, const std::vector<VornEngine::Vector3>& vertices, bool loop,
                                 const VornEngine::Color& color, bool positionsOnly) {
  const int count = static_cast<int>(vertices.size());
  // The other overload makes the same test and then ignores the pairs, so an empty list saves
  // building them; the two tests must stay alike.
  BuildLines(mesh, vertices, positionsOnly && mesh.VertexCount() == count ? std::vector<int>{}
                                                                          : SegmentIndexes(count, loop),
             color, positionsOnly);
}

void LineMeshBuilder::BuildLines(VornEngine::Mesh& mesh, const std::vector<VornEngine::Vector3>& vertices,
                                 std::vector<int> pairs, const VornEngine::Color& color, bool positionsOnly) {
  if (positionsOnly && mesh.VertexCount() == static_cast<int>(vertices.size())) {
    mesh.SetVertices(vertices);
  } else {
    mesh.Clear();
    mesh.SetSubMeshCount(1);
    mesh.SetName("SplineMesh" + std::to_string(mesh.InstanceId()));
    mesh.SetVertices(vertices);
    mesh.SetIndices(std::move(pairs), VornEngine::MeshTopology::Lines, 0);
    mesh.SetColors(std::vector<VornEngine::Color>(vertices.size(), color));
  }
  mesh.RecalculateBounds();
}

void LineMeshBuilder::BuildPoints(VornEngine::Mesh& mesh, std::vector<int>& indexes,
                                  const std::vector<VornEngine::Vector3>& vertices, const VornEngine::Color& color) {
  // The list must belong to one mesh: shared with a second mesh of equal vertex count, that one
  // would get positions but no indices.
  if (indexes.size() == vertices.size()) {
    mesh.SetVertices(vertices);
  } else {
    indexes.resize(vertices.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    mesh.Clear();
    mesh.SetSubMeshCount(1);
    mesh.SetVertices(vertices);
    mesh.SetIndices(indexes, VornEngine::MeshTopology::Points, 0);
    mesh.SetColors(std::vector<VornEngine::Color>(vertices.size(), color));
  }
  mesh.RecalculateBounds();
}

}  // namespace Arbelt::DaRevadi
