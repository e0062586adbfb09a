#include "mesh_editors/EdgeStripMesh.h"

#include <algorithm>
#include <string>
#include <utility>

#include "mesh/model/MovedFaces.h"
#include "mesh_editors/FiniteBox.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/MeshTopology.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {
// From this many edges the strips need more than 65536 vertices' worth of 16-bit indexes.
constexpr int k32BitEdgeCount = 16384;

Vector4 Tangent(Vector3 towards, float side) { return {towards.x, towards.y, towards.z, side}; }
}  // namespace

void EdgeStripMesh::Build(const Plykit::PolyMesh& mesh, int edgeCount) {
  // Sized once and written in place: a large mesh's strips are millions of vertices.
  const std::size_t stripVertices = static_cast<std::size_t>(edgeCount) * 4;
  m_positions.resize(stripVertices);
  m_tangents.resize(stripVertices);
  m_vertexCount = static_cast<int>(stripVertices);
  const std::vector<Vector3>& positions = mesh.Positions();
  m_read = positions;
  m_moves = mesh.MoveCount();
  m_stripEdges.resize(static_cast<std::size_t>(edgeCount));
  m_stripStarts.assign(positions.size() + 2, 0);
  Vector3* at = m_positions.data();
  Vector4* towards = m_tangents.data();
  std::size_t k = 0;
  for (const auto& face : mesh.Faces()) {
    for (const Plykit::Edge& edge : face->Edges()) {
      const Vector3 a = positions[edge.a];
      const Vector3 b = positions[edge.b];
      const Vector3 beyond = b * 2.0f - a;
      const std::size_t k4 = k * 4;
      at[k4] = a;
      at[k4 + 1] = a;
      at[k4 + 2] = b;
      at[k4 + 3] = b;
      towards[k4] = Tangent(b, 1);
      towards[k4 + 1] = Tangent(b, -1);
      towards[k4 + 2] = Tangent(beyond, 1);
      towards[k4 + 3] = Tangent(beyond, -1);
      m_stripEdges[k++] = edge;
      ++m_stripStarts[static_cast<std::size_t>(edge.a) + 2];
      if (edge.b != edge.a) ++m_stripStarts[static_cast<std::size_t>(edge.b) + 2];
    }
  }
  // Each vertex's strips, counted above, summed and filled: a flat table.
  for (std::size_t i = 2; i < m_stripStarts.size(); ++i) m_stripStarts[i] += m_stripStarts[i - 1];
  m_stripsOfVertex.resize(static_cast<std::size_t>(m_stripStarts.back()));
  for (std::size_t k = 0; k < m_stripEdges.size(); ++k) {
    const Plykit::Edge& edge = m_stripEdges[k];
    m_stripsOfVertex[static_cast<std::size_t>(m_stripStarts[static_cast<std::size_t>(edge.a) + 1]++)] = static_cast<int>(k);
    if (edge.b != edge.a)
      m_stripsOfVertex[static_cast<std::size_t>(m_stripStarts[static_cast<std::size_t>(edge.b) + 1]++)] =
          static_cast<int>(k);
  }
  m_stripStarts.pop_back();
  m_structure = mesh.StructureVersion();
  m_faceEdits = Plykit::Face::EditCount();
  m_faceList = mesh.Faces().data();
  ExtendBounds(mesh);
}

void EdgeStripMesh::AppendVerticesOf(const Plykit::Edge& edge, std::vector<int>& vertices) const {
  for (int end : {edge.a, edge.b}) {
    if (end < 0 || static_cast<std::size_t>(end) + 1 >= m_stripStarts.size()) continue;
    const auto v = static_cast<std::size_t>(end);
    for (int s = m_stripStarts[v]; s < m_stripStarts[v + 1]; ++s) {
      const int k = m_stripsOfVertex[static_cast<std::size_t>(s)];
      if (!(m_stripEdges[static_cast<std::size_t>(k)] == edge)) continue;
      if (end == edge.a) vertices.insert(vertices.end(), {4 * k, 4 * k + 1});
      if (end == edge.b) vertices.insert(vertices.end(), {4 * k + 2, 4 * k + 3});
    }
  }
}

// The bounds of the finite strip ends: every vertex some edge has, in any order (a box does not depend on it).
void EdgeStripMesh::ExtendBounds(const Plykit::PolyMesh& mesh) {
  const std::vector<Vector3>& positions = mesh.Positions();
  m_box = FiniteBox();
  for (std::size_t v = 0; v + 1 < m_stripStarts.size(); ++v)
    if (m_stripStarts[v] != m_stripStarts[v + 1]) m_box.Add(positions[v]);
}

bool EdgeStripMesh::Refresh(const Plykit::PolyMesh& mesh, VornEngine::Mesh& target) {
  const std::vector<Vector3>& positions = mesh.Positions();
  if (mesh.StructureVersion() != m_structure || Plykit::Face::EditCount() != m_faceEdits ||
      mesh.Faces().data() != m_faceList || positions.size() != m_read.size() ||
      target.InstanceId() != m_targetId || target.Version() != m_targetVersion ||
      target.VertexCount() != VertexCount())
    return false;
  // Each strip once, marked rather than sorted (the rewrite is packed, in any order); the box follows the moved
  // ends and is measured again only when one left a side of it.
  std::vector<int> strips;
  m_stripMarked.resize(m_stripEdges.size(), 0);
  bool boxKept = true;
  ForEachMovedVertex(mesh, m_moves, m_read, [&](int moved, const Vector3& from) {
    const auto v = static_cast<std::size_t>(moved);
    if (m_stripStarts[v] != m_stripStarts[v + 1] && boxKept) boxKept = m_box.Move(from, positions[v]);
    for (int k = m_stripStarts[v]; k < m_stripStarts[v + 1]; ++k) {
      const int strip = m_stripsOfVertex[static_cast<std::size_t>(k)];
      if (m_stripMarked[static_cast<std::size_t>(strip)]) continue;
      m_stripMarked[static_cast<std::size_t>(strip)] = 1;
      strips.push_back(strip);
    }
  });
  for (int k : strips) m_stripMarked[static_cast<std::size_t>(k)] = 0;
  if (!boxKept) ExtendBounds(mesh);
  if (strips.empty()) return true;
  // The target holds the strips: only the rewritten vertices are sent, packed in the order they are listed.
  std::vector<int> written;
  std::vector<Vector3> writtenAt;
  std::vector<Vector4> writtenTowards;
  written.reserve(strips.size() * 4);
  writtenAt.reserve(strips.size() * 4);
  writtenTowards.reserve(strips.size() * 4);
  for (int k : strips) {
    const Plykit::Edge& edge = m_stripEdges[static_cast<std::size_t>(k)];
    const Vector3 a = positions[static_cast<std::size_t>(edge.a)], b = positions[static_cast<std::size_t>(edge.b)];
    const Vector3 beyond = b * 2.0f - a;
    const std::size_t k4 = static_cast<std::size_t>(k) * 4;
    const Vector3 at[4] = {a, a, b, b};
    const Vector4 towards[4] = {Tangent(b, 1), Tangent(b, -1), Tangent(beyond, 1), Tangent(beyond, -1)};
    for (std::size_t c = 0; c < 4; ++c) {
      writtenAt.push_back(at[c]);
      writtenTowards.push_back(towards[c]);
      written.push_back(static_cast<int>(k4 + c));
    }
  }
  VornEngine::VertexUpdate update;
  update.packed = true;
  update.positions = &writtenAt;
  update.tangents = &writtenTowards;
  target.UpdateVertices(written, update);
  target.SetBounds(m_box.Bounds());
  m_targetVersion = target.Version();
  return true;
}

void EdgeStripMesh::WriteTo(VornEngine::Mesh& target, int edgeCount, bool full, VornEngine::Color color) {
  // Whatever the path out, the target then holds these lists.
  struct Remember {
    EdgeStripMesh& strips;
    VornEngine::Mesh& target;
    ~Remember() {
      strips.m_targetId = target.InstanceId();
      strips.m_targetVersion = target.Version();
    }
  } remember{*this, target};
  // Cleared first, so a smaller build may switch back to 16-bit indexes.
  if (full) target.Clear();
  target.SetIndexFormat(edgeCount >= k32BitEdgeCount ? VornEngine::IndexFormat::UInt32
                                                     : VornEngine::IndexFormat::UInt16);
  if (full) target.SetName("EdgeMesh" + std::to_string(target.InstanceId()));
  const auto vertices = static_cast<std::size_t>(m_vertexCount);
  target.SetVertices(std::move(m_positions));
  target.SetTangents(std::move(m_tangents));
  m_positions.clear();
  m_tangents.clear();
  // The quads follow from the edge count alone, so a refresh that keeps the vertex count keeps them.
  if (!full && target.SubMeshCount() == 1 && target.IndexData(0).size() == vertices) {
    target.SetBounds(m_box.Bounds());
    return;
  }
  if (full) target.SetColors(std::vector<VornEngine::Color>(vertices, color));
  std::vector<int> indexes(vertices);
  for (std::size_t k4 = 0; k4 < indexes.size(); k4 += 4) {
    const int first = static_cast<int>(k4);
    indexes[k4] = first;
    indexes[k4 + 1] = first + 1;
    indexes[k4 + 2] = first + 3;
    indexes[k4 + 3] = first + 2;
  }
  target.SetSubMeshCount(1);
  // The box is known from the build: the target need not work it out again over every strip vertex.
  target.SetIndices(std::move(indexes), VornEngine::MeshTopology::Quads, 0, false);
  target.SetBounds(m_box.Bounds());
}

}  // namespace Arbelt::PlykitIntegration
