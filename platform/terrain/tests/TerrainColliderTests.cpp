// Ray casts against a terrain's height field: exact against the grid's triangles (checked ray by ray against a mesh
// collider holding the same triangles), following the terrain's transform and edits of its heights, one-sided like
// a mesh collider, and found by the scene-wide queries.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

class TerrainColliderTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Physics::ResetForTests();
    data = DataAsset::Create<TerrainData>();
    data->SetHeightmapResolution(9);
    data->SetSize({16, 4, 8});
    SceneObject* object = SceneObject::Create("Terrain");
    object->AddComponent<Terrain>()->SetTerrainData(data);
    collider = object->AddComponent<TerrainCollider>();
    collider->SetTerrainData(data);
  }
  void TearDown() override {
    Physics::ResetForTests();
    EngineTest::TearDown();
  }

  // Hills and a valley, every sample at a different height.
  void MakeHills() {
    std::vector<float> heights;
    for (int z = 0; z < 9; ++z)
      for (int x = 0; x < 9; ++x)
        heights.push_back(0.5f + 0.3f * std::sin(0.9f * static_cast<float>(x)) * std::cos(0.7f * static_cast<float>(z)));
    data->SetHeights(0, 0, 9, heights);
  }

  // The grid's triangles as a mesh in the terrain's local space, in the collider's triangle order.
  Mesh* GridMesh() const {
    const int n = data->HeightmapResolution();
    const float dx = data->Size().x / static_cast<float>(n - 1);
    const float dz = data->Size().z / static_cast<float>(n - 1);
    std::vector<Vector3> vertices;
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x)
        vertices.push_back({static_cast<float>(x) * dx, data->SampleHeight(x, z), static_cast<float>(z) * dz});
    std::vector<int> triangles;
    for (int z = 0; z + 1 < n; ++z) {
      for (int x = 0; x + 1 < n; ++x) {
        const int a = z * n + x;
        triangles.insert(triangles.end(), {a, a + n, a + n + 1, a, a + n + 1, a + 1});
      }
    }
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
  }

  TerrainData* data = nullptr;
  TerrainCollider* collider = nullptr;
};

TEST_F(TerrainColliderTest, ARayStraightDownMeetsAFlatTerrainAtItsHeight) {
  std::vector<float> heights(81, 0.25f);
  data->SetHeights(0, 0, 9, heights);
  RaycastHit hit;
  ASSERT_TRUE(collider->Raycast(Ray({4, 10, 6}, Vector3::down), hit, Mathf::Infinity));
  EXPECT_FLOAT_EQ(hit.Distance(), 9);
  EXPECT_EQ(hit.Point(), Vector3(4, 1, 6));
  EXPECT_EQ(hit.Normal(), Vector3::up);
  EXPECT_EQ(hit.Collider(), collider);
  EXPECT_FLOAT_EQ(hit.TextureCoord().x, 0.25f);
  EXPECT_FLOAT_EQ(hit.TextureCoord().y, 0.75f);
  EXPECT_FALSE(collider->Raycast(Ray({4, 10, 6}, Vector3::down), hit, 8.5f)) << "beyond the maximum distance";
  EXPECT_FALSE(collider->Raycast(Ray({17, 10, 6}, Vector3::down), hit, Mathf::Infinity)) << "beside the grid";
}

// A flat terrain at the bottom or the top of its box lies on the box's face, where the ray leaves or enters it: every
// slanted ray aimed at a point of the surface meets it there, whatever the rounding of the box's crossing.
TEST_F(TerrainColliderTest, ASlantedRayMeetsAFlatTerrainLyingOnItsBoxFace) {
  for (const float level : {0.0f, 1.0f}) {
    data->SetHeights(0, 0, 9, std::vector<float>(81, level));
    const float height = level * data->Size().y;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0, 1);
    int misses = 0;
    for (int i = 0; i < 400; ++i) {
      const Vector3 origin{-3 + 4 * unit(random), height + 0.5f + 5 * unit(random), -6 + 3 * unit(random)};
      const Vector3 target{0.01f + 15.98f * unit(random), height, 0.01f + 7.98f * unit(random)};
      RaycastHit hit;
      if (!collider->Raycast(Ray(origin, target - origin), hit, Mathf::Infinity)) {
        ++misses;
        continue;
      }
      EXPECT_NEAR(Vector3::Distance(hit.Point(), target), 0, 1e-3f) << "level " << level << ", ray " << i;
    }
    EXPECT_EQ(misses, 0) << "level " << level;
  }
}

// Rays from everywhere, steep and shallow, against the same triangles in a mesh collider: the same hits, the same
// triangles, distances and weights.
TEST_F(TerrainColliderTest, HitsAreExactlyThoseOfTheGridsTriangles) {
  MakeHills();
  auto* reference = SceneObject::Create("Reference")->AddComponent<MeshCollider>();
  reference->SetSharedMesh(GridMesh());
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    const Vector3 origin{-4 + 24 * unit(random), 1 + 8 * unit(random), -4 + 16 * unit(random)};
    const Vector3 target{16 * unit(random), 3 * unit(random), 8 * unit(random)};
    const Ray ray(origin, target - origin);
    RaycastHit expected, actual;
    const bool expectHit = reference->Raycast(ray, expected, Mathf::Infinity);
    ASSERT_EQ(collider->Raycast(ray, actual, Mathf::Infinity), expectHit) << "ray " << i;
    if (!expectHit) continue;
    ++hits;
    EXPECT_NEAR(actual.Distance(), expected.Distance(), 1e-4f) << "ray " << i;
    EXPECT_EQ(actual.TriangleIndex(), expected.TriangleIndex()) << "ray " << i;
    EXPECT_NEAR(Vector3::Distance(actual.Normal(), expected.Normal()), 0, 1e-4f) << "ray " << i;
    EXPECT_NEAR(Vector3::Distance(actual.BarycentricCoordinate(), expected.BarycentricCoordinate()), 0, 1e-3f);
  }
  EXPECT_GT(hits, 200);
}

TEST_F(TerrainColliderTest, TheHeightFieldFollowsItsTransformAndItsEditedHeights) {
  collider->Transform()->SetPosition({100, -2, 50});
  RaycastHit hit;
  ASSERT_TRUE(collider->Raycast(Ray({104, 10, 54}, Vector3::down), hit, Mathf::Infinity));
  EXPECT_FLOAT_EQ(hit.Point().y, -2);
  data->SetHeights(4, 4, 1, {1});  // the sample at (8, 4, 4) locally rises to the full height
  ASSERT_TRUE(collider->Raycast(Ray({108, 10, 54}, Vector3::down), hit, Mathf::Infinity));
  EXPECT_FLOAT_EQ(hit.Point().y, 2);
  collider->Transform()->SetLocalScale({1, 2, 1});
  ASSERT_TRUE(collider->Raycast(Ray({108, 10, 54}, Vector3::down), hit, Mathf::Infinity));
  EXPECT_FLOAT_EQ(hit.Point().y, 6) << "scaled with its object";
  collider->Transform()->SetLocalScale({0, 0, 0});
  EXPECT_FALSE(collider->Raycast(Ray({108, 10, 54}, Vector3::down), hit, Mathf::Infinity)) << "scaled to nothing";
}

TEST_F(TerrainColliderTest, ARayFallsThroughAHoleAndStillMeetsTheCellBesideIt) {
  data->SetHoles(2, 3, 1, {false});  // the cell from (4, 3) to (6, 4): cells are 2 x 1
  RaycastHit hit;
  EXPECT_FALSE(collider->Raycast(Ray({5, 10, 3.5f}, Vector3::down), hit, Mathf::Infinity));
  ASSERT_TRUE(collider->Raycast(Ray({7, 10, 3.5f}, Vector3::down), hit, Mathf::Infinity));
  EXPECT_EQ(hit.TriangleIndex() / 2, 3 * 8 + 3);
  data->SetHoles(2, 3, 1, {true});
  EXPECT_TRUE(collider->Raycast(Ray({5, 10, 3.5f}, Vector3::down), hit, Mathf::Infinity)) << "filled again";
}

TEST_F(TerrainColliderTest, FromBelowItIsHitOnlyWhenQueriesHitBackFaces) {
  MakeHills();
  const Ray up({5, -5, 3}, Vector3::up);
  RaycastHit hit;
  EXPECT_FALSE(collider->Raycast(up, hit, Mathf::Infinity));
  Physics::SetQueriesHitBackfaces(true);
  ASSERT_TRUE(collider->Raycast(up, hit, Mathf::Infinity));
  EXPECT_LT(hit.Normal().y, 0) << "turned towards the ray's origin";
}

TEST_F(TerrainColliderTest, SceneQueriesFindItAndWithoutDataNothingIsHit) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({3, 10, 3}, Vector3::down), hit));
  EXPECT_EQ(hit.Collider(), collider);
  collider->SetTerrainData(nullptr);
  EXPECT_FALSE(Physics::Raycast(Ray({3, 10, 3}, Vector3::down), hit));
}

}  // namespace
}  // namespace VornEngine
