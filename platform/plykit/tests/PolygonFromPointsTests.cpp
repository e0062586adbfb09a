#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolygonFromPoints.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;

// A unit square in the XZ plane wound clockwise seen from above, so its Newell normal points down and is turned.
const std::vector<Vector3> kSquare = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};

TEST(PolygonFromPointsTests, ExtrudedSquareIsAClosedSolidFacingOut) {
  for (float depth : {0.001f, -0.5f}) {
    SCOPED_TRACE(depth);
    PolyMesh mesh;
    ASSERT_TRUE(CreateShapeFromPolygon(mesh, kSquare, depth, false));
    Testing::ExpectValid(mesh);
    ASSERT_EQ(mesh.FaceCount(), 6);
    Vector3 center{0.5f, depth / 2, 0.5f};
    for (const auto& face : mesh.Faces()) {
      EXPECT_GT(Vector3::Dot(FaceNormal(mesh, *face), FaceCenter(mesh, *face) - center), 0);
      EXPECT_FALSE(face->ManualUV());
      EXPECT_EQ(face->SmoothingGroup(), 0);
      EXPECT_EQ(face->TextureGroup(), -1);
    }
    // Bottom on the points, the offset cap along +Y by the depth.
    EXPECT_NEAR(FaceCenter(mesh, *mesh.Faces()[0]).y, 0, 1e-7f);
    EXPECT_NEAR(FaceCenter(mesh, *mesh.Faces()[1]).y, depth, 1e-7f);
  }
}

TEST(PolygonFromPointsTests, FlipReversesEveryFaceAndZeroDepthGivesOneFace) {
  PolyMesh plain, flipped;
  ASSERT_TRUE(CreateShapeFromPolygon(plain, kSquare, 0.001f, false));
  ASSERT_TRUE(CreateShapeFromPolygon(flipped, kSquare, 0.001f, true));
  ASSERT_EQ(flipped.FaceCount(), plain.FaceCount());
  for (int f = 0; f < plain.FaceCount(); ++f)
    EXPECT_LT(Vector3::Dot(FaceNormal(plain, *plain.Faces()[f]), FaceNormal(flipped, *flipped.Faces()[f])), -0.99f);

  PolyMesh flat;
  ASSERT_TRUE(CreateShapeFromPolygon(flat, kSquare, 0, false));
  ASSERT_EQ(flat.FaceCount(), 1);
  EXPECT_GT(FaceNormal(flat, *flat.Faces()[0]).y, 0.99f);

  // A concave outline (an L) keeps its notch.
  std::vector<Vector3> ell = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}};
  ASSERT_TRUE(CreateShapeFromPolygon(flat, ell, 0, false));
  EXPECT_NEAR(PolygonArea(flat, *flat.Faces()[0]), 3, 1e-5f);
}

TEST(PolygonFromPointsTests, BadOutlinesReturnFalseAndLeaveTheMesh) {
  float nan = std::nanf("");
  std::vector<std::vector<Vector3>> bad = {
      {{0, 0, 0}, {1, 0, 0}},                                   // too few
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}},             // collinear
      {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}},             // crossing (a bow tie)
      {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 1}},  // touching its own edge
      {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}},             // a repeated point
      {{0, 0, 0}, {nan, 0, 0}, {1, 0, 1}},
  };
  for (size_t k = 0; k < bad.size(); ++k) {
    SCOPED_TRACE(k);
    PolyMesh mesh = Testing::Cube();
    EXPECT_FALSE(CreateShapeFromPolygon(mesh, bad[k], 0.001f, false));
    EXPECT_EQ(mesh.FaceCount(), 6);
    EXPECT_EQ(mesh.VertexCount(), 24);
  }
}

}  // namespace
}  // namespace Plykit
