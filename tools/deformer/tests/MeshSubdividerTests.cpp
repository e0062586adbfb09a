/*
 * Subdivides small meshes built in code and compares the vertex and index counts, positions and
 * attributes of the result with values worked out by hand. The fixture's builders give a single
 * triangle, two triangles with a common edge, and a grid of any size, so that edge sharing can be
 * told from plain splitting. Counts show whether an edge was split once or twice, while single
 * vertices show the weights used in interpolation. Submeshes, topology other than triangles and
 * 32-bit indexes have tests of their own.
 */
#include "tools/deformer/MeshSubdivider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshTopology.h"
#include "testing/EngineTest.h"

namespace Arbelt::MeshDeformer3::Tests {
namespace {

using VornEngine::Color;
using VornEngine::Mesh;
using VornEngine::Vector2;
using VornEngine::Vector3;

class MeshSubdividerTest : public Tavrin::Testing::EngineTest {
 protected:
  static Mesh* Triangle() {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
  }
  // Two triangles sharing the edge 0-2.
  static Mesh* Quad() {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
  }
  // side x side vertices on a unit-spaced grid, two triangles a cell.
  static Mesh* Grid(int side) {
    Mesh* mesh = Mesh::Create();
    // The format is set before the indexes are, because a large grid has vertex numbers that 16
    // bits can't hold.
    mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) vertices.push_back({static_cast<float>(x), static_cast<float>(y), 0});
    }
    for (int y = 0; y + 1 < side; ++y) {
      for (int x = 0; x + 1 < side; ++x) {
        // Vertices are stored row by row, so i + side is the vertex one row up. With side 2 the
        // only cell has i = 0 and gives the triangles 0, 2, 3 and 0, 3, 1, which share the
        // diagonal 0-3.
        const int i = y * side + x;
        triangles.insert(triangles.end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
      }
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
  }
};

TEST_F(MeshSubdividerTest, LevelsSplitEachTriangleIntoLevelSquaredSharingEdgeVertices) {
  struct Case {
    int level;
    int partsPerEdge;
  };
  // Level and parts per edge differ at two places: level 0 still gives one part, and level 5 gives
  // six. For n = 6 a triangle has 7 * 8 / 2 = 28 vertices and 3 * 36 = 108 indexes.
  for (const Case& c : std::vector<Case>{{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}}) {
    const int n = c.partsPerEdge;
    const Mesh* one = MeshSubdivider::Subdivide(*Triangle(), c.level);
    EXPECT_EQ(one->VertexCount(), (n + 1) * (n + 2) / 2) << "triangle, level " << c.level;
    EXPECT_EQ(one->GetTriangles(0).size(), static_cast<std::size_t>(3 * n * n)) << "triangle, level " << c.level;
    const Mesh* two = MeshSubdivider::Subdivide(*Quad(), c.level);
    // Two separate triangles would have 56 vertices at n = 6. The quad has 49, because the seven
    // along the diagonal are shared.
    EXPECT_EQ(two->VertexCount(), (n + 1) * (n + 1)) << "quad, level " << c.level;
    EXPECT_EQ(two->GetTriangles(0).size(), static_cast<std::size_t>(6 * n * n)) << "quad, level " << c.level;
  }
}

TEST_F(MeshSubdividerTest, OnlyTheAttributesTheMeshHasAreInterpolated) {
  Mesh* mesh = Triangle();
  mesh->SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
  mesh->SetUVs(1, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 0}});
  const Mesh* four = MeshSubdivider::Subdivide4(*mesh);
  EXPECT_TRUE(four->Normals().empty());
  EXPECT_TRUE(four->Tangents().empty());
  EXPECT_TRUE(four->Uv().empty());
  // Three corners and three edge midpoints make six vertices, and an attribute that is present
  // must have one value for each.
  ASSERT_EQ(four->Colors().size(), 6u);
  // Vertex 3 is the midpoint of the first edge, 0-1.
  EXPECT_EQ(four->Colors()[3], Color(0.5f, 0.5f, 0, 1));
  EXPECT_EQ(four->Uv2()[3], Vector2(0, 0.5f));
  EXPECT_EQ(four->Vertices()[3], Vector3(0, 0.5f, 0));

  // Normals are added only now, since the checks above need a mesh without them. Corners 0 and 1
  // point in different directions, so the blend weights can be read from the result.
  mesh->SetNormals({{0, 0, 1}, {0, 1, 0}, {0, 0, 1}});
  const Mesh* nine = MeshSubdivider::Subdivide9(*mesh);
  ASSERT_EQ(nine->Normals().size(), 10u);
  // Vertex 3 lies a third along 0-1, with twice the weight of vertex 0.
  EXPECT_NEAR(nine->Vertices()[3].y, 1.0f / 3, 1e-6f);
  const Vector3 normal = nine->Normals()[3];
  // The weighted blend is (0, 1, 2) / 3, whose length is about 0.745. A length of 1 shows that the
  // result is normalized, and z / y = 2 shows that the weights were kept.
  EXPECT_NEAR(normal.Magnitude(), 1, 1e-5f);
  EXPECT_NEAR(normal.z / normal.y, 2, 1e-5f);
  EXPECT_NEAR(nine->Colors()[3].r, 2.0f / 3, 1e-6f);
}

TEST_F(MeshSubdividerTest, SubmeshesAreRefinedSeparatelyAndOthersLeftAsTheyAre) {
  Mesh* mesh = Quad();
  mesh->SetSubMeshCount(3);
  mesh->SetTriangles({0, 1, 2}, 0);
  mesh->SetTriangles({0, 2, 3}, 1);
  mesh->SetIndices({0, 1, 1, 2}, VornEngine::MeshTopology::Lines, 2);
  const std::vector<Vector3> before = mesh->Vertices();

  const Mesh* result = MeshSubdivider::Subdivide(*mesh, 2);
  // The line submesh causes the warning, which is expected here as part of a successful call.
  ExpectLog(VornEngine::LogType::Warning, "triangle topology only");
  ASSERT_EQ(result->SubMeshCount(), 3);
  // Level 2 turns one triangle into four, hence 12 indexes in each of the two triangle submeshes.
  EXPECT_EQ(result->GetTriangles(0).size(), 12u);
  EXPECT_EQ(result->GetTriangles(1).size(), 12u);
  EXPECT_EQ(result->GetTopology(2), VornEngine::MeshTopology::Lines);
  EXPECT_EQ(result->GetIndices(2).size(), 4u);
  // Six vertices a refined triangle (the shared edge's are made for each), and the line part keeps its own.
  EXPECT_EQ(result->VertexCount(), 6 + 6 + 4);

  EXPECT_EQ(mesh->Vertices(), before) << "the source is never refined";
  EXPECT_EQ(mesh->SubMeshCount(), 3);
  EXPECT_EQ(mesh->GetIndices(2).size(), 4u);
}

TEST_F(MeshSubdividerTest, ExtractingASubmeshRenumbersAndDropsAttributesOfTheWrongLength) {
  Mesh* mesh = Quad();
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({0, 1, 2}, 0);
  mesh->SetTriangles({3, 2, 0}, 1);
  mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}});
  const Mesh* part = MeshSubdivider::ExtractSubmesh(*mesh, 1);
  // Vertices are numbered in the order the submesh uses them: 3, 2, 0 become 0, 1, 2. Source
  // vertex 1 is not used and is left out, and the normal of source vertex 3 moves to the front
  // with its position.
  EXPECT_EQ(part->Vertices(), (std::vector<Vector3>{{1, 0, 0}, {1, 1, 0}, {0, 0, 0}}));
  EXPECT_EQ(part->GetTriangles(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(part->Normals()[0], Vector3(1, 0, 0));
}

TEST_F(MeshSubdividerTest, MeshesBeyondSixteenBitIndexesSplitEachEdgeOnce) {
  // 67,600 vertices: a split reaches past 65,536 from the first new vertex on.
  const int side = 260;
  const Mesh* result = MeshSubdivider::Subdivide4(*Grid(side));
  // Splitting 259 cells a side in half gives 519 vertices a side, 269,361 in all. An edge split
  // twice would raise that count, and two edges taken for one would lower it.
  const int refined = 2 * (side - 1) + 1;
  EXPECT_EQ(result->VertexCount(), refined * refined);
  EXPECT_EQ(result->GetTriangles(0).size(), static_cast<std::size_t>(4 * 6 * (side - 1) * (side - 1)));
}

}  // namespace
}  // namespace Arbelt::MeshDeformer3::Tests
