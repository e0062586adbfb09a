/*
 * Lays out small quad meshes by hand and checks finished meshes against the data-model rules.
 * Quads are gathered in a QuadBuilder, which hands all positions and faces to PolyMesh::Rebuild in
 * one go, so neighbouring quads meet by position and not by vertex index. The query helpers read a
 * finished mesh, and the checker walks its groups first and its faces after.
 */
#include "platform/plykit/tests/MeshFixtures.h"

#include <unordered_map>

#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/WingedEdge.h"

namespace Plykit::Testing {

using VornEngine::Vector3;

// Needs four corners, since the face refers to base + 3. The normal is judged from the first
// three; when it points against `outward`, swapping corners 1 and 3 reverses the outline but keeps
// corner 0 first, so 0 1 2 3 becomes 0 3 2 1.
QuadBuilder& QuadBuilder::Quad(const std::vector<Vector3>& corners, const Vector3& outward) {
  std::vector<Vector3> c = corners;
  Vector3 normal = Vector3::Cross(c[1] - c[0], c[2] - c[0]);
  if (outward != Vector3::zero && Vector3::Dot(normal, outward) < 0) std::swap(c[1], c[3]);
  int base = static_cast<int>(m_positions.size());
  m_positions.insert(m_positions.end(), c.begin(), c.end());
  // Two triangles split along the diagonal from corner 0 to corner 2: a second quad has base 4 and
  // lists 4 5 6, 6 7 4.
  auto face = Face::CreateDefault({base, base + 1, base + 2, base + 2, base + 3, base});
  m_faces.push_back(face);
  return *this;
}

PolyMesh QuadBuilder::Build() const {
  PolyMesh mesh;
  FaceList faces;
  // Clones keep the builder's faces apart from the mesh's, so a change to a built mesh does not
  // reach a second Build.
  for (const auto& face : m_faces) faces.push_back(Face::Clone(*face));
  mesh.Rebuild(m_positions, faces);
  return mesh;
}

namespace {

QuadBuilder CubeFaces(bool withTop) {
  QuadBuilder b;
  float h = 0.5f;
  b.Quad({{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}, {0, 0, -1});
  b.Quad({{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}, {0, 0, 1});
  b.Quad({{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}, {-1, 0, 0});
  b.Quad({{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, {1, 0, 0});
  b.Quad({{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}, {0, -1, 0});
  // The top comes last, so the open box numbers its five faces and vertices 0 to 19 just as the
  // cube does.
  if (withTop) b.Quad({{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}, {0, 1, 0});
  return b;
}

}  // namespace

PolyMesh Cube() { return CubeFaces(true).Build(); }
PolyMesh OpenBox() { return CubeFaces(false).Build(); }

PolyMesh LoneQuad() { return QuadBuilder().Quad({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 0, -1}).Build(); }

PolyMesh TwoQuads() { return Grid(2, 1); }

PolyMesh Grid(int columns, int rows) {
  QuadBuilder b;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      // This is face y * columns + x: in a 3 x 3 grid, x = 1 and y = 2 give face 7 with vertices
      // 28 to 31.
      b.Quad({{fx, fy, 0}, {fx, fy + 1, 0}, {fx + 1, fy + 1, 0}, {fx + 1, fy, 0}}, {0, 0, -1});
    }
  return b.Build();
}

// On a shared edge the earlier face wins: in TwoQuads the edge x = 1 comes back with vertices 2
// and 3 of face 0, not 4 and 5 of face 1.
Edge EdgeAt(const PolyMesh& mesh, const Vector3& p, const Vector3& q) {
  const auto& at = mesh.Positions();
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges())
      if ((at[edge.a] == p && at[edge.b] == q) || (at[edge.a] == q && at[edge.b] == p)) return edge;
  return {};
}

bool ConsistentlyWound(const PolyMesh& mesh) {
  // Equal starting groups mean that both faces run the edge the same way, so one of them is
  // flipped. Open edges have no opposite and are passed over.
  for (WingedEdge* wing : GetWingedEdges(mesh, mesh.Faces()))
    if (wing->opposite && wing->opposite->edge.common.a == wing->edge.common.a) return false;
  return true;
}

void ExpectValid(const PolyMesh& mesh, bool ownership) {
  int n = mesh.VertexCount();
  // Fatal, because the group loop below indexes the lookup by vertex.
  ASSERT_EQ(static_cast<int>(mesh.SharedLookup().size()), n);
  ASSERT_EQ(static_cast<int>(mesh.SharedTextureLookup().size()), n);
  EXPECT_EQ(static_cast<int>(mesh.Textures().size()), n);
  EXPECT_EQ(static_cast<int>(mesh.Colors().size()), n);
  EXPECT_EQ(static_cast<int>(mesh.Normals().size()), n);
  EXPECT_EQ(static_cast<int>(mesh.Tangents().size()), n);
  for (int channel = 1; channel <= 3; ++channel) {
    if (!mesh.HasUVs(channel)) continue;
    std::vector<VornEngine::Vector4> uvs;
    mesh.GetUVs(channel, uvs);
    EXPECT_EQ(static_cast<int>(uvs.size()), n);
  }
  // Counts the groups that list each vertex: 0 at the end means it is in none, 2 that it is listed
  // twice.
  std::vector<int> seen(n, 0);
  for (size_t g = 0; g < mesh.SharedVertices().size(); ++g) {
    EXPECT_FALSE(mesh.SharedVertices()[g].empty());
    for (size_t k = 0; k < mesh.SharedVertices()[g].size(); ++k) {
      int v = mesh.SharedVertices()[g][k];
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
      ++seen[v];
      EXPECT_EQ(mesh.SharedLookup()[v], static_cast<int>(g));
      if (k > 0) {
        EXPECT_LT(mesh.SharedVertices()[g][k - 1], v);
      }
    }
  }
  for (int v = 0; v < n; ++v) EXPECT_EQ(seen[v], 1) << "vertex " << v;
  std::unordered_map<int, int> owner;
  for (int f = 0; f < mesh.FaceCount(); ++f) {
    const Face& face = *mesh.Faces()[f];
    EXPECT_EQ(mesh.IndexOf(face), f);
    EXPECT_EQ(face.Indexes().size() % 3, 0u);
    for (int index : face.Indexes()) {
      ASSERT_GE(index, 0);
      ASSERT_LT(index, n);
      if (ownership) {
        // try_emplace keeps the first face that used the index, so a quad naming two of its
        // corners twice passes while a second face naming them fails.
        auto [it, added] = owner.try_emplace(index, f);
        EXPECT_EQ(it->second, f) << "vertex " << index << " shared by faces " << it->second << " and " << f;
      }
    }
  }
}

}  // namespace Plykit::Testing
