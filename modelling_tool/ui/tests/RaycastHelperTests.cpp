/*
 * Casts rays at small hand-built meshes and checks which triangle, distance, normal and material
 * slot come back. The fixture puts squares into the scene and aims rays along +z, so an expected
 * distance is just a difference in z. A cast given only a ray searches the renderers a test has
 * created, while the other overloads narrow it to a list, one renderer, or a bare mesh with a
 * matrix. The material tests go through GetMaterialIndex, which returns the submesh under the ray
 * and hands the renderer back through its second argument.
 */
#include <cmath>
#include <vector>

#include "modelling_tool/ui/RaycastHelper.h"
#include "platform/engine/Quaternion.h"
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
      // The submesh count is set first so that slot 1 exists when its triangle is assigned.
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
  // From the default z = -5 the ray travels 5 to the plane z = 0 and 6 to z = 1; the expected
  // distances in the tests rest on this.
  static Ray Forward(float x, float y, float z = -5) { return Ray({x, y, z}, {0, 0, 1}); }
};

TEST_F(RaycastHelperTest, RaysAgainstOneSquare) {
  Square({0, 0, 0});
  const struct {
    const char* name;
    Ray ray;
    bool found;
    // Offset of the triangle's first entry in the index list, not its ordinal: the square's second
    // triangle is 3, not 1.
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
    // A miss has no expected triangle or distance; the zeros in those rows only fill the table.
    if (!c.found) continue;
    EXPECT_EQ(hit.Triangle, c.triangle) << c.name;
    EXPECT_FLOAT_EQ(hit.Distance, c.distance) << c.name;
    EXPECT_EQ(hit.HitObject->Name(), "Square") << c.name;
  }
}

TEST_F(RaycastHelperTest, TheNearestOfSeveralMeshesWinsAndAMirroredMeshKeepsItsOutwardNormal) {
  Square({0, 0, 2});
  // Nearer than the first square although created later: from z = -5 it is 6 away, the other 7.
  // The negative x scale reverses the winding in world space, so a normal taken from the
  // transformed corners alone would point the opposite way.
  VornEngine::MeshRenderer* mirrored = Square({0, 0, 1}, {-1, 1, 1});
  RaycastHelper::RayMeshIntersection hit;
  ASSERT_TRUE(hit.Raycast(Forward(0.3f, -0.6f)));
  EXPECT_EQ(hit.HitObject.Get(), mirrored->SceneObject());
  EXPECT_FLOAT_EQ(hit.Distance, 6);

  RaycastHelper::RayMeshIntersection plain;
  // An empty list means no candidates, not the whole scene: two squares lie on this ray and still
  // nothing is hit.
  ASSERT_TRUE(plain.Raycast(Forward(0.3f, -0.6f), std::vector<VornEngine::MeshRenderer*>{}) == false);
  VornEngine::MeshRenderer* twin = Square({0, 0, -1});
  ASSERT_TRUE(plain.Raycast(Forward(0.3f, -0.6f), *twin));
  // The unmirrored twin supplies the reference normal, so the mirrored square must agree with it
  // in sign as well as axis. The next check leaves the sign open and only requires the normal to
  // lie along z.
  EXPECT_LT((hit.Normal - plain.Normal).Magnitude(), 1e-5f);
  EXPECT_GT(std::fabs(plain.Normal.z), 0.99f);
}

TEST_F(RaycastHelperTest, ARayFromInsideHitsWhatIsAhead) {
  // One unit behind the ray's origin and as far away as the square ahead, so a cast that ignored
  // direction would find a tie.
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
  // At x = 500 the sliver is 0.00001 high and the ray passes at half that height, so it is
  // geometrically inside. The other triangle ends at x = 1, so a hit could only come from the
  // sliver.
  EXPECT_FALSE(hit.Raycast(Forward(500, 0.000005f), mesh, VornEngine::Matrix4x4::identity));
  // Even after a miss the result must hold finite numbers, with no trace of a division by a
  // vanishing area.
  EXPECT_TRUE(std::isfinite(hit.Position.x) && std::isfinite(hit.Normal.x));
  // The same result object is reused, so the earlier miss must not affect this hit. The skipped
  // sliver still counts in the offsets, which is why the triangle is 3.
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
  // The renderer still refers to the square from the call before; a miss has to clear it as well
  // as return -1.
  EXPECT_EQ(RaycastHelper::GetMaterialIndex(Forward(5, 5), renderer), -1);
  EXPECT_FALSE(renderer);
}

// A 6 x 4 grid of unit quads in the local plane z = 0, column x in slot x % 3, its corners shared; and a small square
// half a unit in front of quad (4, 2) in slot 3. Placed turned and scaled; each ray is aimed at a local point from
// five local units in front, so it meets the grid where that point lies.
TEST_F(RaycastHelperTest, MaterialIndexAcrossSlotsOfATurnedScaledMesh) {
  std::vector<Vector3> vertices;
  for (int y = 0; y <= 4; ++y)
    for (int x = 0; x <= 6; ++x) vertices.push_back({static_cast<float>(x), static_cast<float>(y), 0});
  // The grid has 7 x 5 = 35 corners, so these four get the indices 35 to 38 used for slot 3.
  vertices.insert(vertices.end(), {{4.25f, 2.25f, -0.5f}, {4.25f, 2.75f, -0.5f}, {4.75f, 2.75f, -0.5f},
                                   {4.75f, 2.25f, -0.5f}});
  std::vector<std::vector<int>> slots(4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      // A row holds seven corners, so one step up adds 7. Quad (4, 2) has v00 = 2 * 7 + 4 = 18,
      // v10 = 19, v01 = 25 and v11 = 26, and goes to slot 4 % 3 = 1.
      const int v00 = y * 7 + x, v10 = v00 + 1, v01 = v00 + 7, v11 = v00 + 8;
      slots[x % 3].insert(slots[x % 3].end(), {v00, v01, v11, v00, v11, v10});
    }
  slots[3] = {35, 36, 37, 35, 37, 38};
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(4);
  for (int s = 0; s < 4; ++s) mesh->SetTriangles(slots[s], s);
  SceneObject* object = SceneObject::Create("Grid");
  object->Transform()->SetPosition({1, 2, 3});
  object->Transform()->SetRotation(VornEngine::Quaternion::Euler(20, 30, 40));
  object->Transform()->SetLocalScale({2, 0.5f, 1.5f});
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  VornEngine::MeshRenderer* grid = object->AddComponent<VornEngine::MeshRenderer>();
  // Read only after position, rotation and scale are set, since the rays are built from this
  // matrix.
  const VornEngine::Matrix4x4 placement = object->Transform()->LocalToWorldMatrix();
  // Start and direction go through the same matrix, the direction without translation, so the
  // world ray still passes through the target. The direction is not unit length: the default (0,
  // 0, 5) becomes 7.5 long under the z scale of 1.5.
  auto aimedAt = [&](float x, float y, const Vector3& from = {0, 0, -5}) {
    const Vector3 target{x, y, 0};
    return Ray(placement.MultiplyPoint3x4(target + from), placement.MultiplyVector(-from));
  };

  const struct {
    const char* name;
    Ray ray;
    int slot;
  } cases[] = {
      {"quad (0, 0)", aimedAt(0.3f, 0.6f), 0},
      {"quad (1, 1)", aimedAt(1.7f, 1.2f), 1},
      {"quad (2, 3)", aimedAt(2.5f, 3.5f), 2},
      {"quad (3, 2)", aimedAt(3.9f, 2.1f), 0},
      {"quad (5, 0)", aimedAt(5.1f, 0.05f), 2},
      {"the square in front of quad (4, 2)", aimedAt(4.5f, 2.5f), 3},
      {"quad (4, 2) beside the square", aimedAt(4.1f, 2.1f), 1},
      // On an edge, the later triangle at the same distance wins, or the ray passes between the two where
      // rounding puts it outside both (the far edge does not count).
      {"the edge between columns 1 and 2", aimedAt(2, 1.3f), 2},
      {"the edge between columns 3 and 4", aimedAt(4, 0.4f), -1},
      {"a quad's diagonal", aimedAt(1.5f, 2.5f), -1},
      {"the grid's corner", aimedAt(6, 4), -1},
      {"the grid's bottom edge", aimedAt(2.5f, 0), 2},
      {"past the grid's side", aimedAt(6.2f, 2), -1},
      {"below the grid", aimedAt(3, -0.3f), -1},
      {"slanting in from far to one side", aimedAt(2.2f, 1.7f, {-40, 25, -3}), 2},
      {"from behind, looking away",
       Ray(placement.MultiplyPoint3x4({3.5f, 2.5f, 1}), placement.MultiplyVector({0, 0, 1})), -1},
      {"along the grid's plane", Ray(placement.MultiplyPoint3x4({-1, 2.5f, 0}), placement.MultiplyVector({1, 0, 0})),
       -1},
  };
  for (const auto& c : cases) {
    VornEngine::Ref<VornEngine::MeshRenderer> renderer;
    EXPECT_EQ(RaycastHelper::GetMaterialIndex(c.ray, renderer), c.slot) << c.name;
    EXPECT_EQ(renderer.Get(), c.slot < 0 ? nullptr : grid) << c.name;
  }
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
