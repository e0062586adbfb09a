// The screen-scale factor, the exact contents of the procedural meshes and the point billboards.

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/tests/SceneViewBaseTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

using namespace VornEngine;

using GraphicsUtilityTest = SceneViewBaseTest;

// Compares each component within a few units in the last place, not by a fixed distance. The size
// assertion leaves this helper before the loop could read past the shorter list, but the calling
// test goes on.
void ExpectVertices(const Mesh& mesh, const std::vector<Vector3>& expected) {
  const std::vector<Vector3> vertices = mesh.Vertices();
  ASSERT_EQ(vertices.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(vertices[i].x, expected[i].x) << "vertex " << i;
    EXPECT_FLOAT_EQ(vertices[i].y, expected[i].y) << "vertex " << i;
    EXPECT_FLOAT_EQ(vertices[i].z, expected[i].z) << "vertex " << i;
  }
}

TEST_F(GraphicsUtilityTest, ScreenScaleFollowsProjection) {
  SetScreen(800, 600, 96);
  SceneObject* object = SceneObject::Create("Camera");
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(60);

  // Perspective: 2 d tan(fov / 2) over the pixel height, times 90, with d along the forward direction.
  const float d = 10;
  // Works out as 2 × 10 × 0.57735 = 11.547 units over 600 pixels, times 90, so about 1.732. The
  // point's x and y, 3 and 1, do not enter.
  const float expected = 2.0f * d * std::tan(60.0f * 0.5f * 0.017453292f) / 600.0f * 90.0f;
  EXPECT_FLOAT_EQ(GraphicsUtility::GetScreenScale({3, 1, d}, *camera), expected);
  // The sign of the depth is kept, so callers can get a negative scale.
  EXPECT_LT(GraphicsUtility::GetScreenScale({0, 0, -d}, *camera), 0.0f) << "a point behind the camera";

  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  // Gives 10 / 600 × 90 = 1.5 for both points below, although one lies far to the side and behind
  // the camera.
  const float ortho = 2.0f * 5.0f / 600.0f * 90.0f;
  EXPECT_FLOAT_EQ(GraphicsUtility::GetScreenScale({0, 0, 1}, *camera), ortho);
  EXPECT_FLOAT_EQ(GraphicsUtility::GetScreenScale({40, -7, -300}, *camera), ortho);
}

TEST_F(GraphicsUtilityTest, QuadHasItsVertexUvAndIndexOrder) {
  Mesh* quad = GraphicsUtility::CreateQuad(2, 4);
  EXPECT_EQ(quad->Name(), "quad");
  // Width 2 and height 4 put the corners at ±1 and ±2, starting at the top left and going by the
  // top right.
  ExpectVertices(*quad, {{-1, 2, 0}, {1, 2, 0}, {1, -2, 0}, {-1, -2, 0}});
  // U is 1 on the left edge and 0 on the right; V is 0 at the top and 1 at the bottom.
  EXPECT_EQ(quad->Uv(), (std::vector<Vector2>{{1, 0}, {0, 0}, {0, 1}, {1, 1}}));
  // The two triangles share the diagonal between vertices 3 and 1 and wind the same way.
  EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{3, 1, 0, 3, 2, 1}));
  EXPECT_EQ(quad->Normals().size(), 4u);
}

TEST_F(GraphicsUtilityTest, CubeHasFourVerticesPerOutwardFace) {
  const Color color{0.5f, 0.25f, 1, 1};
  Mesh* cube = GraphicsUtility::CreateCube(color, {1, 2, 3}, 2, 1, 2, 3);
  EXPECT_EQ(cube->Name(), "cube");
  // Six faces with four vertices of their own let each face keep its own normal; two triangles per
  // face make 6 × 2 × 3 = 36 indices.
  ASSERT_EQ(cube->VertexCount(), 24);
  EXPECT_EQ(cube->GetTriangles(0).size(), 36u);
  for (const Color& c : cube->Colors()) EXPECT_EQ(c, color);
  const Bounds bounds = cube->Bounds();
  EXPECT_FLOAT_EQ(bounds.center.x, 1);
  EXPECT_FLOAT_EQ(bounds.center.y, 2);
  EXPECT_FLOAT_EQ(bounds.center.z, 3);
  EXPECT_FLOAT_EQ(bounds.extents.x, 1);  // scale × length / 2
  EXPECT_FLOAT_EQ(bounds.extents.y, 2);
  EXPECT_FLOAT_EQ(bounds.extents.z, 3);
  // Every recalculated normal points away from the centre.
  const std::vector<Vector3> vertices = cube->Vertices();
  const std::vector<Vector3> normals = cube->Normals();
  // The centre is subtracted because the cube is not at the origin. A face wound the wrong way
  // would have its normal turned inwards and give a negative product.
  for (int i = 0; i < 24; ++i) EXPECT_GT(Vector3::Dot(normals[i], vertices[i] - Vector3{1, 2, 3}), 0) << i;
}

TEST_F(GraphicsUtilityTest, ArcIsAFanWithPolarUvs) {
  const float half = 3.1415927f / 2;
  Mesh* arc = GraphicsUtility::CreateArc({0, 0, 1}, 2, 2, 0, half);
  // Two segments need three rim points, at 0, 45 and 90 degrees, after the centre as vertex 0. The
  // expected values call cos and sin because the cosine of a float half pi is not exactly 0, and a
  // literal 0 would fail the comparison.
  ExpectVertices(*arc, {{0, 0, 1},
                        {2, 0, 1},
                        {2 * std::cos(half / 2), 2 * std::sin(half / 2), 1},
                        {2 * std::cos(half), 2 * std::sin(half), 1}});
  const std::vector<Vector2> uvs = arc->Uv();
  ASSERT_EQ(uvs.size(), 4u);
  EXPECT_EQ(uvs[0], (Vector2{0.5f, 0.5f}));
  // The rim maps to a circle of radius 0.5 around (0.5, 0.5), so angle 0 lands on (1, 0.5).
  EXPECT_FLOAT_EQ(uvs[1].x, 1);
  EXPECT_FLOAT_EQ(uvs[1].y, 0.5f);
  EXPECT_EQ(arc->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  // One centre and 17 rim points, the last repeating the first.
  EXPECT_EQ(GraphicsUtility::CreateCircle(1, 16)->VertexCount(), 18);
}

TEST_F(GraphicsUtilityTest, WireMeshesAreLinePairs) {
  Mesh* circle = GraphicsUtility::CreateWireCircle(1, 8);
  EXPECT_EQ(circle->GetTopology(0), MeshTopology::Lines);
  ASSERT_EQ(circle->VertexCount(), 9) << "n + 1 points";
  const std::vector<Vector3> points = circle->Vertices();
  // A fixed tolerance is needed here, since the sine of a float two pi is not exactly 0.
  EXPECT_NEAR(points[8].x, points[0].x, 1e-6f) << "a full circle repeats its first point";
  EXPECT_NEAR(points[8].y, points[0].y, 1e-6f);
  const std::vector<int> lines = circle->GetIndices(0);
  ASSERT_EQ(lines.size(), 16u);
  // The last of the eight pairs runs from point 7 to the repeated point 8, not back to index 0.
  EXPECT_EQ(lines[14], 7);
  EXPECT_EQ(lines[15], 8);

  Mesh* quad = GraphicsUtility::CreateWireQuad(2, 2);
  ExpectVertices(*quad, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
  // Unlike the circle, the quad has no repeated point and closes with an index back to 0.
  EXPECT_EQ(quad->GetIndices(0), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0}));

  Mesh* cylinder = GraphicsUtility::CreateWireCylinder(1, 3, 4, 0, 6.2831855f);
  ASSERT_EQ(cylinder->VertexCount(), 8);
  // Four separate lines along the z axis with two vertices each; no index pair joins one line to
  // the next, so there are no end rings.
  EXPECT_EQ(cylinder->GetIndices(0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  const std::vector<Vector3> wall = cylinder->Vertices();
  // Vertices 2 and 3 are the two ends of the second line, which stands at 90 degrees, hence y = 1
  // at radius 1.
  EXPECT_FLOAT_EQ(wall[3].z - wall[2].z, 3);
  EXPECT_NEAR(wall[2].y, 1, 1e-6f);

  Mesh* box = GraphicsUtility::CreateWireCubeMesh();
  EXPECT_EQ(box->VertexCount(), 8);
  const std::vector<int> edges = box->GetIndices(0);
  ASSERT_EQ(edges.size(), 24u);
  // Each edge joins corners that differ on exactly one axis.
  const std::vector<Vector3> corners = box->Vertices();
  // The box has sides of length 2, so an edge has squared length 4, while a face diagonal would
  // give 8. The 24 indices make 12 edges.
  for (std::size_t i = 0; i < edges.size(); i += 2)
    EXPECT_FLOAT_EQ((corners[edges[i]] - corners[edges[i + 1]]).SqrMagnitude(), 4) << "edge " << i / 2;
}

TEST_F(GraphicsUtilityTest, ConeHasThirtySevenVerticesAndNoNormals) {
  const Color color{1, 0, 0, 1};
  Mesh* cone = GraphicsUtility::CreateCone(color, 1);
  EXPECT_EQ(cone->Name(), "Cone");
  // Adds up as 12 rim vertices, 12 at the tip, 12 rim copies for the base and one base centre.
  ASSERT_EQ(cone->VertexCount(), 37);
  EXPECT_TRUE(cone->Normals().empty());
  const float h = 0.2f;
  const float r = h / 2.6f;
  const std::vector<Vector3> v = cone->Vertices();
  EXPECT_FLOAT_EQ(v[0].x, r);
  EXPECT_FLOAT_EQ(v[0].y, -h);
  // The rim step is 30 degrees in radians, so vertex 3 sits at 90 degrees and its z is about the
  // full radius.
  EXPECT_FLOAT_EQ(v[3].z, r * std::sin(3 * 0.5235988f));
  // The tip vertices fill indices 12 to 23; both ends of that range are checked, and the tip lies
  // slightly above the origin.
  EXPECT_EQ(v[12], (Vector3{0, 0.01f, 0}));
  EXPECT_EQ(v[23], (Vector3{0, 0.01f, 0}));
  EXPECT_EQ(v[27], v[3]);
  EXPECT_EQ(v[36], (Vector3{0, -h, 0}));
  const std::vector<int> triangles = cone->GetTriangles(0);
  ASSERT_EQ(triangles.size(), 72u);
  // Side and base triangles alternate, one of each per step: 12 × 2 × 3 = 72 indices.
  EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 6), (std::vector<int>{0, 12, 1, 36, 24, 25}));
  // The last step wraps round: the side returns to rim vertex 0 and the base to its copy, vertex
  // 24.
  EXPECT_EQ(std::vector<int>(triangles.end() - 6, triangles.end()), (std::vector<int>{11, 23, 0, 36, 35, 24}));
  for (const Color& c : cone->Colors()) EXPECT_EQ(c, color);
}

TEST_F(GraphicsUtilityTest, BillboardsHoldOnlyTheIndexedPointsAsQuads) {
  const std::vector<Vector3> positions{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  const std::vector<Color> colors{{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  Mesh* mesh = Mesh::Create();
  GraphicsUtility::CreatePointBillboardMesh(positions, {3, 1}, &colors, *mesh);

  // The order follows the index list {3, 1}, not the position list. All four corners of a quad lie
  // on the point itself, so only the UVs tell them apart.
  ExpectVertices(*mesh, {positions[3], positions[3], positions[3], positions[3], positions[1], positions[1],
                         positions[1], positions[1]});
  const std::vector<Color> meshColors = mesh->Colors();
  ASSERT_EQ(meshColors.size(), 8u);
  EXPECT_EQ(meshColors[0], colors[3]);
  EXPECT_EQ(meshColors[7], colors[1]);
  EXPECT_EQ(mesh->Uv(), (std::vector<Vector2>{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}));
  EXPECT_EQ(mesh->SubMeshCount(), 1);
  EXPECT_EQ(mesh->GetTopology(0), MeshTopology::Quads);
  // The UVs run in zigzag order, so the last two corners are swapped to walk round the outline: 0,
  // 1, 3, 2.
  EXPECT_EQ(mesh->GetIndices(0), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6}));
  EXPECT_EQ(mesh->IndexFormat(), IndexFormat::UInt16);

  // Without colours; then moved.
  GraphicsUtility::CreatePointBillboardMesh(positions, {0, 1, 2, 3}, nullptr, *mesh);
  // The same mesh held colours a moment ago, so this also shows that a rebuild removes old ones.
  EXPECT_TRUE(mesh->Colors().empty());
  GraphicsUtility::UpdatePointBillboardMeshVertices({{5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}}, *mesh);
  // With four vertices per point, vertex 4 is the first corner of point 1 and vertex 15 the last
  // corner of point 3.
  EXPECT_EQ(mesh->Vertices()[4], (Vector3{6, 0, 0}));
  EXPECT_EQ(mesh->Vertices()[15], (Vector3{8, 0, 0}));
}

TEST_F(GraphicsUtilityTest, BillboardIndexWidthSwitchesAtSixtyFiveThousandVertices) {
  struct Case {
    int points;
    IndexFormat format;
  };
  // The cases lie on either side of the 16-bit range: 16383 points need 65532 vertices, while
  // 16384 need 65536, whose last index is 65535.
  for (const Case& c : {Case{16383, IndexFormat::UInt16}, Case{16384, IndexFormat::UInt32}}) {
    std::vector<Vector3> positions(c.points, Vector3{0, 0, 0});
    std::vector<int> indexes(c.points);
    for (int i = 0; i < c.points; ++i) indexes[i] = i;
    Mesh* mesh = Mesh::Create();
    GraphicsUtility::CreatePointBillboardMesh(positions, indexes, nullptr, *mesh);
    EXPECT_EQ(mesh->IndexFormat(), c.format) << c.points << " points";
    EXPECT_EQ(mesh->VertexCount(), 4 * c.points);
    EXPECT_EQ(static_cast<int>(mesh->GetIndices(0).size()), 4 * c.points);
  }
}

TEST_F(GraphicsUtilityTest, DrawMeshRecordsSubmeshZeroPassZero) {
  CommandBuffer buffer;
  Mesh* mesh = GraphicsUtility::CreateQuad();
  MaterialPropertyBlock block;
  block.SetFloat("_Scale", 3);
  GraphicsUtility::DrawMesh(buffer, mesh, Matrix4x4::Translate({1, 2, 3}), Material::GetDefaultMaterial(), &block);
  ASSERT_EQ(buffer.Commands().size(), 1u);
  // Throws if the recorded command is of another kind, which fails the test.
  const auto& draw = std::get<CommandBuffer::DrawMeshCommand>(buffer.Commands()[0]);
  EXPECT_EQ(draw.mesh.Get(), mesh);
  EXPECT_EQ(draw.submesh, 0);
  EXPECT_EQ(draw.pass, 0);
  // Has to stop the test when no block was recorded, as the next line dereferences it.
  ASSERT_TRUE(draw.block);
  EXPECT_EQ(draw.block->GetFloat("_Scale"), 3);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
