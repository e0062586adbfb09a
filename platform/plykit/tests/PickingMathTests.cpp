#include <gtest/gtest.h>

#include "platform/plykit/PickingMath.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Ray;
using VornEngine::Vector3;

TEST(PickingMathTests, RaycastListsEveryCrossedFaceNearestFirst) {
  PolyMesh cube = Testing::Cube();
  // Along +Z through the cube: the -Z face (0) at 1.5, the +Z face (1) at 2.5, whatever side faces the ray.
  Ray ray({0.1f, 0.2f, -2}, {0, 0, 1});
  std::vector<FaceCrossing> all = FaceRaycastAll(cube, ray, false);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].face, cube.Faces()[0].get());
  EXPECT_FLOAT_EQ(all[0].distance, 1.5f);
  EXPECT_EQ(all[0].point, (Vector3{0.1f, 0.2f, -0.5f}));
  EXPECT_EQ(all[1].face, cube.Faces()[1].get());
  EXPECT_FLOAT_EQ(all[1].distance, 2.5f);

  std::vector<FaceCrossing> nearest = FaceRaycastAll(cube, ray, true);
  ASSERT_EQ(nearest.size(), 1u);
  EXPECT_EQ(nearest[0].face, cube.Faces()[0].get());

  // From inside, only the face ahead; a ray pointing away crosses nothing.
  EXPECT_EQ(FaceRaycastAll(cube, Ray({0, 0, 0}, {0, 1, 0}), false).size(), 1u);
  EXPECT_TRUE(FaceRaycastAll(cube, Ray({0, 0, -2}, {0, 0, -1}), false).empty());

  // Two coincident faces keep their face order.
  PolyMesh doubled = Testing::QuadBuilder()
                         .Quad({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}})
                         .Quad({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}})
                         .Build();
  std::vector<FaceCrossing> both = FaceRaycastAll(doubled, Ray({0.5f, 0.5f, -1}, {0, 0, 1}), false);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].face, doubled.Faces()[0].get());
  EXPECT_EQ(both[1].face, doubled.Faces()[1].get());
}

}  // namespace
}  // namespace Plykit
