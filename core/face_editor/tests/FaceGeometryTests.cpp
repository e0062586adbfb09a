// The face editor's geometry: texture frames of triangles, ray casts against mesh triangles, automatic UVs and
// crease-angle normals.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/face_editor/Face.h"
#include "core/face_editor/NormalSolver.h"
#include "core/face_editor/Utils.h"
#include "core/face_editor/UvCalculator.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "testing/EngineTest.h"

namespace MeshTools {
namespace {

using VornEngine::Mesh;
using VornEngine::Ray;
using VornEngine::Vector2;
using VornEngine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ---- Texture frame ----

TEST(FaceTest, TheBasisFollowsUAlongBinormalAndVAlongTangent) {
  // Corners in the z = 0 plane, UVs twice the positions: the frame spans half a unit per UV unit.
  const Face face(6, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0}, {0, 2}, {2, 0});
  EXPECT_EQ(face.Index, 6);
  ExpectNear(face.Position, {1.0f / 3, 1.0f / 3, 0});
  const TBNBasis basis = face.GetFaceTBNBasis();
  ExpectNear(basis.Binormal, {0.5f, 0, 0});
  ExpectNear(basis.Tangent, {0, 0.5f, 0});
  ExpectNear(basis.Normal, {0, 0, -0.25f});

  const Face copy(face);
  EXPECT_EQ(copy.UV1.y, 2);
  EXPECT_EQ(copy.V2.x, 1);
}

TEST(FaceTest, UVsWithoutAreaUseAScaleOfOne) {
  // Collinear UVs: det is exactly 0, so the frame is built with r = 1 instead of an infinite scale.
  const Face face(0, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0}, {1, 0}, {2, 0});
  const TBNBasis basis = face.GetFaceTBNBasis();
  ExpectNear(basis.Tangent, Vector3{1, 0, 0} - Vector3{0, 1, 0} * 2);
  ExpectNear(basis.Binormal, Vector3::zero);
  ExpectNear(basis.Normal, Vector3::zero);
}

// ---- Ray casts ----

class FaceRaycastTest : public Tavrin::Testing::EngineTest {
 protected:
  // Two triangles of a unit square in z = 0 facing -z, the second one (index 3) over x > y.
  static Mesh* Square() {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
  }
  VornEngine::Transform* Placed(const Vector3& position, const VornEngine::Quaternion& rotation, const Vector3& scale) {
    VornEngine::Transform* t = VornEngine::SceneObject::Create("Object")->Transform();
    t->SetPosition(position);
    t->SetRotation(rotation);
    t->SetLocalScale(scale);
    return t;
  }
};

TEST_F(FaceRaycastTest, BackCullingPicksOnlyTrianglesFacingTheRay) {
  Mesh* mesh = Square();
  VornEngine::Transform* t = Placed(Vector3::zero, VornEngine::Quaternion::identity, Vector3::one);
  Utils::RaycastHit hit;
  const Ray front({0.75f, 0.25f, -5}, {0, 0, 1});
  ASSERT_TRUE(Utils::FaceRaycast(front, *mesh, *t, hit, Utils::CullingMode::Back));
  EXPECT_EQ(hit.Index, 3);
  EXPECT_FLOAT_EQ(hit.Distance, 5);
  ExpectNear(hit.Point, {0.75f, 0.25f, 0});
  ExpectNear(hit.Normal, {0, 0, -1});

  const Ray behind({0.75f, 0.25f, 5}, {0, 0, -1});
  EXPECT_FALSE(Utils::FaceRaycast(behind, *mesh, *t, hit, Utils::CullingMode::Back));
  ASSERT_TRUE(Utils::FaceRaycast(behind, *mesh, *t, hit, Utils::CullingMode::Front));
  EXPECT_EQ(hit.Index, 3);
  EXPECT_FALSE(Utils::FaceRaycast(front, *mesh, *t, hit, Utils::CullingMode::Front));
  const Ray beside({3, 3, -5}, {0, 0, 1});
  EXPECT_FALSE(Utils::FaceRaycast(beside, *mesh, *t, hit, Utils::CullingMode::Back));
}

TEST_F(FaceRaycastTest, TrianglesAtTheSameDistancePickTheLaterOne) {
  Mesh* mesh = Mesh::Create();
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 1, 2, 0, 1, 2});
  VornEngine::Transform* t = Placed(Vector3::zero, VornEngine::Quaternion::identity, Vector3::one);
  Utils::RaycastHit hit;
  ASSERT_TRUE(Utils::FaceRaycast(Ray({0.2f, 0.2f, -1}, {0, 0, 1}), *mesh, *t, hit, Utils::CullingMode::Back));
  EXPECT_EQ(hit.Index, 6);
}

TEST_F(FaceRaycastTest, TheRayIsTakenIntoTheObjectsSpace) {
  // Turned half about y and moved: the square now faces +z, so a ray from +z meets its front.
  Mesh* mesh = Square();
  VornEngine::Transform* t = Placed({10, 0, 0}, VornEngine::Quaternion::AngleAxis(180, Vector3::up), {2, 2, 2});
  Utils::RaycastHit hit;
  // World x = 10 - 2 * 0.75 hits local (0.75, 0.25).
  const Ray ray({8.5f, 0.5f, 5}, {0, 0, -1});
  ASSERT_TRUE(Utils::FaceRaycast(ray, *mesh, *t, hit, Utils::CullingMode::Back));
  EXPECT_EQ(hit.Index, 3);
  ExpectNear(hit.Point, {0.75f, 0.25f, 0});
}

// ---- Automatic UVs ----

TEST(UvCalculatorTest, EachTriangleIsProjectedOnThePlaneItFacesMost) {
  struct Case {
    std::vector<Vector3> corners;
    std::vector<Vector2> uvs;
  };
  const Case cases[] = {
      // Facing up: (x, z).
      {{{1, 0, 2}, {1, 0, 3}, {2, 0, 2}}, {{1, 2}, {1, 3}, {2, 2}}},
      // Facing back (-z): (x, y).
      {{{1, 2, 0}, {1, 3, 0}, {2, 2, 0}}, {{1, 2}, {1, 3}, {2, 2}}},
      // Facing right (+x): (y, z).
      {{{0, 1, 2}, {0, 2, 2}, {0, 1, 3}}, {{1, 2}, {2, 2}, {1, 3}}},
      // Exactly between +x and +y: right comes first, so (y, z).
      {{{0, 0, 0}, {0, 0, 1}, {1, -1, 0}}, {{0, 0}, {0, 1}, {-1, 0}}},
  };
  for (const Case& c : cases) {
    const std::vector<Vector2> uvs = UvCalculator::CalculateUVs({0, 1, 2}, c.corners, 1);
    ASSERT_EQ(uvs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(uvs[i].x, c.uvs[i].x) << "corner " << i << " of " << c.corners[1].ToString();
      EXPECT_FLOAT_EQ(uvs[i].y, c.uvs[i].y) << "corner " << i << " of " << c.corners[1].ToString();
    }
  }
}

TEST(UvCalculatorTest, TheScaleDividesAndASharedVertexKeepsTheLastTrianglesUV) {
  // Vertex 0 is used by an upward triangle, then by a backward one.
  const std::vector<Vector3> vertices{{2, 4, 6}, {2, 4, 7}, {3, 4, 6}, {2, 5, 6}, {4, 4, 4}};
  const std::vector<Vector2> uvs = UvCalculator::CalculateUVs({0, 1, 2, 0, 3, 2}, vertices, 2);
  ASSERT_EQ(uvs.size(), 5u);
  EXPECT_FLOAT_EQ(uvs[0].x, 1);
  EXPECT_FLOAT_EQ(uvs[0].y, 2) << "(x, y) / 2 of the second triangle";
  EXPECT_FLOAT_EQ(uvs[1].y, 3.5f) << "(x, z) / 2 of the first triangle";
  EXPECT_FLOAT_EQ(uvs[4].x, 0) << "unused";
}

// ---- Normals ----

class NormalSolverTest : public Tavrin::Testing::EngineTest {
 protected:
  // Two triangles meeting at a right angle along the edge x = 0, z in [0, 1], each with its own vertices: one in
  // the y = 0 floor facing up, one in the x = 0 wall facing -x.
  static Mesh* Fold() {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 3, 4, 5});
    return mesh;
  }
};

TEST_F(NormalSolverTest, CornersAtOnePositionShareNormalsWithinTheAngle) {
  Mesh* mesh = Fold();
  NormalSolver::RecalculateNormals(*mesh, 0);
  std::vector<Vector3> normals = mesh->Normals();
  ASSERT_EQ(normals.size(), 6u);
  for (int i : {0, 1, 2}) ExpectNear(normals[i], {0, 1, 0});
  for (int i : {3, 4, 5}) ExpectNear(normals[i], {-1, 0, 0});

  NormalSolver::RecalculateNormals(*mesh, 100);
  normals = mesh->Normals();
  const float h = std::sqrt(0.5f);
  for (int i : {0, 1, 3, 4}) ExpectNear(normals[i], {-h, h, 0});
  ExpectNear(normals[2], {0, 1, 0});
  ExpectNear(normals[5], {-1, 0, 0});
}

TEST(NormalSolverKeyTest, PositionsShareAKeyOnlyWhenTheyRoundToTheSameIntegers) {
  using Key = NormalSolver::VertexKey;
  // 0.4 and 0.6 tolerance steps round apart although closer than 1e-5; 1.5 and 2.5 both round to 2 (half to even).
  EXPECT_FALSE(Key({0.000004f, 0, 0}) == Key({0.000006f, 0, 0}));
  EXPECT_TRUE(Key({0.000015f, 0, 0}) == Key({0.000025f, 0, 0}));
  EXPECT_EQ(Key({0.000015f, 0, 0})._x, 2);
  EXPECT_EQ(Key({1, -2, 3})._y, -200000);

  Key key({0, 0, 0});
  key._x = 1;
  key._y = 2;
  key._z = 3;
  // FNV over 64-bit values, folded to 32 bits.
  EXPECT_EQ(key.Hash(), 2698460145u);
  key._x = -1;
  key._y = 0;
  key._z = 5;
  EXPECT_EQ(key.Hash(), 2065676304u);
}

}  // namespace
}  // namespace MeshTools
