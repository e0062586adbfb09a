#include <cmath>

#include "modelling_tool/ui/RaycastHelper.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::Ray;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class RaycastHelperTest : public Tavrin::Testing::EngineTest {
 protected:
  // A square from (-1, -1) to (1, 1) in the plane z = 0 at the position: triangle 0 is (0, 1, 2) above the diagonal
  // from (-1, -1) to (1, 1), triangle 3 is (0, 2, 3) below it, each its own submesh when asked.
  static VornEngine::MeshRenderer* Square(const Vector3& position, const Vector3& scale = Vector3::one,
                                          bool twoSlots = false) {
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    if (twoSlots) {
      mesh->SetSubMeshCount(2);
      mesh->SetTriangles({0, 1, 2}, 0);
      mesh->SetTriangles({0, 2, 3}, 1);
    } else {
      mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    }
    SceneObject* object = SceneObject::Create("Square");
    object->Transform()->SetPosition(position);
    object->Transform()->SetLocalScale(scale);
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    return object->AddComponent<VornEngine::MeshRenderer>();
  }
  static Ray Forward(float x, float y, float z = -5) { return Ray({x, y, z}, {0, 0, 1}); }
};

TEST_F(RaycastHelperTest, RaysAgainstOneSquare) {
  Square({0, 0, 0});
  const struct {
    const char* name;
    Ray ray;
    bool found;
    int triangle;
    float distance;
  } cases[] = {
      {"the shared edge at equal distance: the later triangle", Forward(0, 0), true, 3, 5},
      {"above the diagonal", Forward(-0.5f, 0.5f), true, 0, 5},
      {"beside the square: outside its bounds", Forward(4, 4), false, 0, 0},
      {"from behind the plane, looking away", Ray({0.2f, -0.5f, 1}, {0, 0, 1}), false, 0, 0},
  };
  for (const auto& c : cases) {
    RaycastHelper::RayMeshIntersection hit;
    EXPECT_EQ(hit.Raycast(c.ray), c.found) << c.name;
    if (!c.found) continue;
    EXPECT_EQ(hit.Triangle, c.triangle) << c.name;
    EXPECT_FLOAT_EQ(hit.Distance, c.distance) << c.name;
    EXPECT_EQ(hit.HitObject->Name(), "Square") << c.name;
  }
}

TEST_F(RaycastHelperTest, TheNearestOfSeveralMeshesWinsAndAMirroredMeshKeepsItsOutwardNormal) {
  Square({0, 0, 2});
  VornEngine::MeshRenderer* mirrored = Square({0, 0, 1}, {-1, 1, 1});
  RaycastHelper::RayMeshIntersection hit;
  ASSERT_TRUE(hit.Raycast(Forward(0.3f, -0.6f)));
  EXPECT_EQ(hit.HitObject.Get(), mirrored->SceneObject());
  EXPECT_FLOAT_EQ(hit.Distance, 6);

  RaycastHelper::RayMeshIntersection plain;
  ASSERT_TRUE(plain.Raycast(Forward(0.3f, -0.6f), std::vector<VornEngine::MeshRenderer*>{}) == false);
  VornEngine::MeshRenderer* twin = Square({0, 0, -1});
  ASSERT_TRUE(plain.Raycast(Forward(0.3f, -0.6f), *twin));
  EXPECT_LT((hit.Normal - plain.Normal).Magnitude(), 1e-5f);
  EXPECT_GT(std::fabs(plain.Normal.z), 0.99f);
}

TEST_F(RaycastHelperTest, ARayFromInsideHitsWhatIsAhead) {
  Square({0, 0, -1});
  VornEngine::MeshRenderer* ahead = Square({0, 0, 1});
  RaycastHelper::RayMeshIntersection hit;
  ASSERT_TRUE(hit.Raycast(Forward(0.5f, 0.2f, 0)));
  EXPECT_EQ(hit.HitObject.Get(), ahead->SceneObject());
  EXPECT_FLOAT_EQ(hit.Distance, 1);
}

TEST_F(RaycastHelperTest, ADegenerateTriangleIsSkipped) {
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  // A sliver whose area rounds away in single precision, then a square's upper triangle behind it.
  mesh->SetVertices({{0, 0, 0}, {1000, 0, 0}, {1000, 0.00002f, 0}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
  mesh->SetTriangles({0, 1, 2, 3, 4, 5});
  RaycastHelper::RayMeshIntersection hit;
  EXPECT_FALSE(hit.Raycast(Forward(500, 0.000005f), mesh, VornEngine::Matrix4x4::identity));
  EXPECT_TRUE(std::isfinite(hit.Position.x) && std::isfinite(hit.Normal.x));
  ASSERT_TRUE(hit.Raycast(Forward(-0.5f, 0.5f), mesh, VornEngine::Matrix4x4::identity));
  EXPECT_EQ(hit.Triangle, 3);
  EXPECT_FLOAT_EQ(hit.Distance, 6);
}

TEST_F(RaycastHelperTest, MaterialIndexIsTheSlotUnderTheRay) {
  VornEngine::Ref<VornEngine::MeshRenderer> renderer;
  EXPECT_EQ(RaycastHelper::GetMaterialIndex(Forward(0, 0), renderer), -1);
  EXPECT_FALSE(renderer);

  VornEngine::MeshRenderer* square = Square({0, 0, 0}, Vector3::one, true);
  EXPECT_EQ(RaycastHelper::GetMaterialIndex(Forward(0.5f, -0.5f), renderer), 1);
  EXPECT_EQ(renderer.Get(), square);
  EXPECT_EQ(RaycastHelper::GetMaterialIndex(Forward(-0.5f, 0.5f), renderer), 0);
  EXPECT_EQ(RaycastHelper::GetMaterialIndex(Forward(5, 5), renderer), -1);
  EXPECT_FALSE(renderer);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
