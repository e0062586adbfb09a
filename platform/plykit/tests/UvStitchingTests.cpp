#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Vector4.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/UvProjection.h"
#include "platform/plykit/UvProjections.h"
#include "platform/plykit/UvStitching.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

void ExpectUV(const Vector2& actual, const Vector2& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(UvProjectionsTests, PlanarAndBoxProjectionsTurnFacesManualAndSurviveARefresh) {
  PolyMesh cube = Testing::Cube();
  PolyMesh boxed = cube.Copy();
  ProjectPlanarPerFace(cube, cube.Faces(), 0);
  ProjectBox(boxed, boxed.Faces(), 0);
  // A cube's faces come out of the box projection as their planar projections.
  EXPECT_EQ(boxed.Textures(), cube.Textures());
  std::vector<Vector2> projected = cube.Textures();
  cube.Refresh();
  EXPECT_EQ(cube.Textures(), projected);
  for (const auto& face : cube.Faces()) EXPECT_TRUE(face->ManualUV());

  // A tilted face mostly facing +Y projects along +Y, not along its own normal.
  Testing::QuadBuilder b;
  b.Quad({{0, 0, 0}, {0, 0.3f, 1}, {1, 0.3f, 1}, {1, 0, 0}}, {0, 1, 0});
  PolyMesh tilted = b.Build();
  ProjectBox(tilted, tilted.Faces(), 2);
  std::vector<Vector4> uv2;
  tilted.GetUVs(2, uv2);
  std::vector<Vector2> alongY = PlanarProject(tilted.Positions(), {0, 1, 2, 3}, {0, 1, 0});
  for (int v = 0; v < 4; ++v) EXPECT_EQ(uv2[v], (Vector4{alongY[v].x, alongY[v].y, 0, 0}));
}

TEST(UvProjectionsTests, SphereProjectionUsesTheVerticesBoxCentre) {
  PolyMesh cube = Testing::Cube();
  std::vector<int> top;
  for (int v : cube.Faces()[5]->DistinctIndexes()) top.push_back(v);
  ProjectSphere(cube, top, 0);
  // The top face's box is flat: its centre is the face centre, so every corner lies on the equator (v = 0.5).
  for (int v : top) EXPECT_NEAR(cube.Textures()[v].y, 0.5f, 1e-6f);
  const Vector3& p = cube.Positions()[top[0]];
  float u = 0.5f + std::atan2(p.x, p.z) / (2 * 3.14159265f);
  EXPECT_NEAR(cube.Textures()[top[0]].x, u, 1e-5f);
  for (int f = 0; f < 6; ++f) EXPECT_EQ(cube.Faces()[f]->ManualUV(), f == 5) << "face " << f;
}

class UvStitchingTests : public ::testing::Test {
 protected:
  void TearDown() override { SetAutoStitchAvailability(AutoStitchAvailability::Available); }

  // Two quads sharing x = 1; f1's UVs turned 90 degrees, doubled and moved.
  PolyMesh TwoQuadsWithTurnedF1() {
    PolyMesh mesh = Testing::TwoQuads();
    std::vector<Vector2> uvs = mesh.Textures();
    for (int v : mesh.Faces()[0]->DistinctIndexes()) {
      const Vector3& p = mesh.Positions()[v];
      uvs[v] = {3 - 2 * p.y, 1 + 2 * p.x};
    }
    mesh.SetTextures(uvs);
    mesh.Faces()[0]->SetManualUV(true);
    mesh.Faces()[0]->SetTextureGroup(4);
    mesh.Faces()[1]->SetTextureGroup(4);
    return mesh;
  }
};

TEST_F(UvStitchingTests, SecondFaceLinesUpOnTheSharedEdge) {
  for (bool manual : {true, false}) {
    SCOPED_TRACE(manual);
    PolyMesh mesh = TwoQuadsWithTurnedF1();
    mesh.Faces()[0]->SetManualUV(manual);
    std::vector<Vector2> before = mesh.Textures();
    Face& f1 = *mesh.Faces()[0];
    Face& f2 = *mesh.Faces()[1];
    ASSERT_TRUE(AutoStitch(mesh, f1, f2, 0));
    for (int v : f1.DistinctIndexes()) EXPECT_EQ(mesh.Textures()[v], before[v]);
    // Every corner of f2 follows the same map as f1: (x, y) -> (3 - 2y, 1 + 2x), so the edge lines up and the
    // far side continues the picture.
    for (int v : f2.DistinctIndexes()) {
      const Vector3& p = mesh.Positions()[v];
      ExpectUV(mesh.Textures()[v], {3 - 2 * p.y, 1 + 2 * p.x}, "stitched corner");
    }
    EXPECT_EQ(f1.TextureGroup(), -1);
    EXPECT_EQ(f2.TextureGroup(), -1);
    EXPECT_EQ(f2.ManualUV(), manual);
    if (!manual) {
      // The aligned record reproduces the stitched UVs on the next refresh.
      std::vector<Vector2> stitched = mesh.Textures();
      mesh.RefreshUV({mesh.Faces()[1]});
      for (int v : f2.DistinctIndexes()) ExpectUV(mesh.Textures()[v], stitched[v], "after refresh");
    }
  }
}

TEST_F(UvStitchingTests, NothingChangesWithoutASharedEdgeOrWhenUnavailable) {
  PolyMesh grid = Testing::Grid(3, 1);
  std::vector<Vector2> before = grid.Textures();
  EXPECT_FALSE(AutoStitch(grid, *grid.Faces()[0], *grid.Faces()[2], 0));
  EXPECT_EQ(grid.Textures(), before);
  EXPECT_EQ(grid.Faces()[0]->TextureGroup(), -1);

  // f1's shared edge collapsed to one point in UV space.
  PolyMesh collapsed = TwoQuadsWithTurnedF1();
  std::vector<Vector2> uvs(collapsed.VertexCount(), Vector2{0.5f, 0.5f});
  collapsed.SetTextures(uvs);
  EXPECT_FALSE(AutoStitch(collapsed, *collapsed.Faces()[0], *collapsed.Faces()[1], 0));
  EXPECT_EQ(collapsed.Faces()[1]->TextureGroup(), 4);

  for (auto availability : {AutoStitchAvailability::RoutinesMissing, AutoStitchAvailability::MethodMissing}) {
    SetAutoStitchAvailability(availability);
    PolyMesh mesh = TwoQuadsWithTurnedF1();
    std::vector<Vector2> original = mesh.Textures();
    EXPECT_FALSE(AutoStitch(mesh, *mesh.Faces()[0], *mesh.Faces()[1], 0));
    EXPECT_EQ(mesh.Textures(), original);
    EXPECT_EQ(mesh.Faces()[1]->TextureGroup(), 4);
  }
}

TEST_F(UvStitchingTests, AlignedRecordReproducesMovedAndTurnedUVs) {
  PolyMesh mesh = Testing::LoneQuad();
  std::vector<Vector2> uvs = mesh.Textures();
  for (Vector2& uv : uvs) uv = {0.5f + uv.y * 0.5f, 2 - uv.x * 0.5f};
  mesh.SetTextures(uvs);
  mesh.Faces()[0]->SetManualUV(true);
  AlignRecordToUVs(mesh, mesh.Faces());
  EXPECT_FALSE(mesh.Faces()[0]->ManualUV());
  mesh.Refresh();
  for (int v = 0; v < 4; ++v) ExpectUV(mesh.Textures()[v], uvs[v], "refreshed");
}

}  // namespace
}  // namespace Plykit
