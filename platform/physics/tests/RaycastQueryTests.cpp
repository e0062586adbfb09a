// Scene queries: which colliders take part, the order of their hits, and what a hit names.

#include <limits>

#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

namespace PhysicsTesting {
namespace {

// The box keeps its default size of one unit, so its near face lies 0.5 before the given position;
// the distances expected below count on that.
BoxCollider* BoxAt(const std::string& name, const Vector3& position) {
  auto* box = AddCollider<BoxCollider>(name);
  box->Transform()->SetPosition(position);
  return box;
}

// Starting at z = -10, a hit's distance is the z of the surface plus 10.
const Ray kAlongZ({0, 0, -10}, {0, 0, 1});

// Reduces hits to collider pointers, so one comparison checks which colliders were hit, how many
// and in what order.
std::vector<const Collider*> HitOrder(const std::vector<RaycastHit>& hits) {
  std::vector<const Collider*> order;
  for (const RaycastHit& hit : hits) order.push_back(hit.Collider());
  return order;
}

// One box is moved from layer to layer with no tick in between, so each cast must read the layer
// the object has at that moment.
TEST_F(PhysicsTest, LayerMasksAreReadAtQueryTime) {
  BoxCollider* box = BoxAt("box", {0, 0, 0});
  struct Case {
    int layer;
    int mask;
    bool hit;
  };
  const int ignoreRaycast = LayerMask::NameToLayer("Ignore Raycast");
  ASSERT_EQ(ignoreRaycast, 2);
  // Layer 2 is left out of the default mask but is within Everything. Layer 31 is the sign bit of
  // an int mask, so it checks that a negative mask still selects. Mask 0 selects no layer, not
  // even layer 0.
  const std::vector<Case> cases{
      {0, Physics::DefaultRaycastLayers, true}, {ignoreRaycast, Physics::DefaultRaycastLayers, false},
      {ignoreRaycast, LayerMask::Everything, true}, {5, 1 << 5, true}, {5, ~(1 << 5), false},
      {31, LayerMask::Everything, true}, {0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << ", mask " << c.mask);
    box->SceneObject()->SetLayer(c.layer);
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast(kAlongZ, hit, Mathf::Infinity, c.mask), c.hit);
    EXPECT_EQ(Physics::RaycastAll(kAlongZ, Mathf::Infinity, c.mask).size(), c.hit ? 1u : 0u);
  }
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreNeverHit) {
  SceneObject* parent = SceneObject::Create("parent");
  auto* box = AddCollider<BoxCollider>("box", parent->Transform());
  RaycastHit hit;
  // Refills the one hit declared outside, so after the last successful call it still names the box
  // when the box is destroyed.
  auto hits = [&] { return Physics::Raycast(kAlongZ, hit); };
  ASSERT_TRUE(hits());

  box->SetEnabled(false);
  EXPECT_FALSE(hits());
  // The collider's own Raycast must refuse as well, since it is called directly and not through
  // the scene query.
  EXPECT_FALSE(box->Raycast(kAlongZ, hit, Mathf::Infinity));
  EXPECT_EQ(box->Bounds(), Bounds{});
  box->SetEnabled(true);
  EXPECT_TRUE(hits());

  box->SceneObject()->SetActive(false);
  EXPECT_FALSE(hits());
  box->SceneObject()->SetActive(true);
  // The box's own active flag is on again here; only the parent is off, so this checks that
  // inactivity is inherited.
  parent->SetActive(false);
  EXPECT_FALSE(hits());
  EXPECT_FALSE(box->Raycast(kAlongZ, hit, Mathf::Infinity));
  parent->SetActive(true);
  EXPECT_TRUE(hits());

  // The hit was filled by the successful cast just before, so the next check reads a stale result
  // without a new cast.
  Object::DestroyImmediate(box);
  EXPECT_EQ(hit.Collider(), nullptr);  // a hit held names no destroyed collider, cast again or not
  EXPECT_FALSE(hits());
  EXPECT_EQ(hit.Collider(), nullptr);
}

TEST_F(PhysicsTest, RaycastAllGivesOneHitPerColliderByDistanceTiesInEnableOrder) {
  // Made out of order; two of them coincide, and a sphere inside the far box overlaps it.
  BoxCollider* far = BoxAt("far", {0, 0, 6});
  // Its front face is at z = -4.5, which is 5.5 from the ray's origin at z = -10. The twins' faces
  // are at 0.5, giving 10.5 each, and the far box's at 5.5, giving 15.5.
  BoxCollider* nearest = BoxAt("nearest", {0, 0, -4});
  BoxCollider* twinA = BoxAt("twinA", {0, 0, 1});
  BoxCollider* twinB = BoxAt("twinB", {0, 0, 1});
  auto* sphere = AddCollider<SphereCollider>("sphere");
  // The sphere's front is at 6.25 - 0.5 = 5.75, so it is hit at 15.75, just behind the far box's
  // face. Lying inside another collider must not hide it.
  sphere->Transform()->SetPosition({0, 0, 6.25f});
  // Spans x from 4.5 to 5.5, so the ray at x = 0 passes it and it must be absent from the list.
  BoxAt("aside", {5, 0, 0});

  std::vector<RaycastHit> hits = Physics::RaycastAll(kAlongZ);
  EXPECT_EQ(HitOrder(hits), (std::vector<const Collider*>{nearest, twinA, twinB, far, sphere}));
  std::vector<float> distances;
  for (const RaycastHit& hit : hits) distances.push_back(hit.Distance());
  EXPECT_EQ(distances, (std::vector<float>{5.5f, 10.5f, 10.5f, 15.5f, 15.75f}));

  // Re-enabling puts a collider last in enable order.
  twinA->SetEnabled(false);
  // twinA now comes after twinB at the same distance of 10.5; the other colliders keep their
  // places because distance is compared first.
  twinA->SetEnabled(true);
  hits = Physics::RaycastAll(kAlongZ);
  EXPECT_EQ(HitOrder(hits), (std::vector<const Collider*>{nearest, twinB, twinA, far, sphere}));

  // The nearest single hit breaks ties the same way, and a limit cuts the list.
  nearest->SetEnabled(false);
  // With the nearest box off, the twins are the closest pair, so the single cast has a tie to
  // break.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
  EXPECT_EQ(hit.Collider(), twinB);
  // The limit equals the far box's distance and still includes it, while the sphere at 15.75 is
  // cut.
  EXPECT_EQ(HitOrder(Physics::RaycastAll(kAlongZ, 15.5f)), (std::vector<const Collider*>{twinB, twinA, far}));
  // A negative limit and a zero direction both give an empty list.
  EXPECT_TRUE(Physics::RaycastAll(kAlongZ, -1).empty());
  EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, -10}, Vector3::zero)).empty());
}

TEST_F(PhysicsTest, ThousandsOfSmallCollidersFindTheRightOne) {
  // A 50 x 50 grid of small boxes in the plane z = 0, cells 1 apart; each ray runs down one row.
  std::vector<BoxCollider*> grid;
  // Rows are the outer loop, so the box at column x and row y is grid[y * 50 + x]; the indices
  // below depend on this order.
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      BoxCollider* box = BoxAt("cell", {static_cast<float>(x), static_cast<float>(y), 0});
      // Half-unit boxes leave half-unit gaps: the box at x = 17 spans 16.75 to 17.25, so a ray at
      // (17.5, 33.5) goes through the gap between four boxes.
      box->SetSize({0.5f, 0.5f, 0.5f});
      grid.push_back(box);
    }
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({17, 33, -5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.Collider(), grid[33 * 50 + 17]);
  EXPECT_FALSE(Physics::Raycast(Ray({17.5f, 33.5f, -5}, {0, 0, 1}), hit));

  // Runs inside the plane of the grid along row 12, so it meets the 50 boxes in rising x, the
  // first at distance 4.75.
  std::vector<RaycastHit> row = Physics::RaycastAll(Ray({-5, 12, 0}, {1, 0, 0}));
  ASSERT_EQ(row.size(), 50u);
  for (int x = 0; x < 50; ++x) EXPECT_EQ(row[x].Collider(), grid[12 * 50 + x]);
}

TEST_F(PhysicsTest, HitNamesColliderTransformAndRigidbody) {
  SceneObject* root = SceneObject::Create("root");
  // The body sits on the parent and the collider on the child, so the hit has to look up the
  // hierarchy to find it.
  auto* body = root->AddComponent<Rigidbody>();
  auto* box = AddCollider<BoxCollider>("box", root->Transform());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
  EXPECT_EQ(hit.Collider(), box);
  EXPECT_EQ(hit.Transform(), box->Transform());
  EXPECT_EQ(hit.Rigidbody(), body);
  EXPECT_EQ(box->AttachedRigidbody(), body);
  // A box has no triangles or texture coordinates; -1 and zero stand for that.
  EXPECT_EQ(hit.TriangleIndex(), -1);
  EXPECT_EQ(hit.TextureCoord(), Vector2::zero);

  // A nearer body on the collider's own object wins.
  auto* own = box->SceneObject()->AddComponent<Rigidbody>();
  // No new cast was made: the hit looks its body up when asked. Once both bodies are destroyed the
  // same hit gives null.
  EXPECT_EQ(hit.Rigidbody(), own);
  Object::DestroyImmediate(own);
  Object::DestroyImmediate(body);
  EXPECT_EQ(hit.Rigidbody(), nullptr);
}

// A hit is filled in place cast after cast: nothing of the surface met before may stay in it.
TEST_F(PhysicsTest, AHitCastAgainKeepsNothingOfTheSurfaceBefore) {
  Mesh* mesh = MakeQuadMesh();
  // All four corners share one value per channel, so any point on the quad reads exactly that. The
  // values are not zero, so one left over in the box's hit would show.
  mesh->SetUVs(0, std::vector<Vector2>(4, Vector2{0.25f, 0.5f}));
  mesh->SetUVs(1, std::vector<Vector2>(4, Vector2{0.75f, 1.0f}));
  auto* quad = AddCollider<MeshCollider>("quad");
  // Set after the texture coordinates, because the collider reads the mesh at this call.
  quad->SetSharedMesh(mesh);
  BoxCollider* box = BoxAt("box", {10, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, -0.5f, -5}, {0, 0, 1}), hit));
  ASSERT_EQ(hit.Collider(), quad);
  ASSERT_EQ(hit.TextureCoord2(), (Vector2{0.75f, 1.0f}));

  ASSERT_TRUE(Physics::Raycast(Ray({10, 0, -5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.Collider(), box);
  EXPECT_EQ(hit.TriangleIndex(), -1);
  EXPECT_EQ(hit.BarycentricCoordinate(), Vector3::zero);
  EXPECT_EQ(hit.TextureCoord(), Vector2::zero);
  EXPECT_EQ(hit.TextureCoord2(), Vector2::zero);

  // Fills the hit with the quad's data again, so the miss that follows has something to clear.
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, -0.5f, -5}, {0, 0, 1}), hit));
  EXPECT_FALSE(Physics::Raycast(Ray({0.5f, -0.5f, 5}, {0, 0, -1}), hit));  // the quad's back, tested and missed
  // A newly built hit is the reference: after a miss, each value compared below must equal its
  // default.
  const RaycastHit fresh;
  EXPECT_EQ(hit.Collider(), nullptr);
  EXPECT_EQ(hit.Point(), fresh.Point());
  EXPECT_EQ(hit.Normal(), fresh.Normal());
  EXPECT_EQ(hit.Distance(), fresh.Distance());
  EXPECT_EQ(hit.TriangleIndex(), fresh.TriangleIndex());
  EXPECT_EQ(hit.BarycentricCoordinate(), fresh.BarycentricCoordinate());
  EXPECT_EQ(hit.TextureCoord(), fresh.TextureCoord());
  EXPECT_EQ(hit.TextureCoord2(), fresh.TextureCoord2());
}

TEST_F(PhysicsTest, BoundsFollowTheTransform) {
  BoxCollider* box = BoxAt("box", {1, 2, 3});
  // The local centre is scaled before the position is added: 1 * 2 + 1 = 3 in x. The unit size
  // becomes 2 in x only.
  box->SetCenter({1, 0, 0});
  box->Transform()->SetLocalScale({2, 1, 1});
  EXPECT_EQ(box->Bounds().center, (Vector3{3, 2, 3}));
  EXPECT_EQ(box->Bounds().Size(), (Vector3{2, 1, 1}));

  auto* mesh = AddCollider<MeshCollider>("mesh");
  mesh->SetSharedMesh(MakeCubeMesh(0.5f));
  mesh->Transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
  // A unit cube turned 45 degrees about y reaches 0.5 * cos 45 + 0.5 * sin 45 = 0.707 each way in
  // x and z, so the box is the square root of 2 wide there and still 1 high.
  EXPECT_EQ(mesh->Bounds().Size(), (Vector3{std::sqrt(2.0f), 1, std::sqrt(2.0f)}));
}

TEST_F(PhysicsTest, ClonesCollideWhereTheyAre) {
  auto* original = AddCollider<MeshCollider>("original");
  original->SetSharedMesh(MakeCubeMesh());
  original->SetIsTrigger(true);
  // The copy is moved only by the arguments given here. The cast must find it at z = 5, behind the
  // original, and both are triggers, so the default query includes triggers.
  auto* copy = Object::Instantiate(original, Vector3{0, 0, 5}, Quaternion::identity);
  EXPECT_EQ(copy->SharedMesh(), original->SharedMesh());
  EXPECT_TRUE(copy->IsTrigger());
  EXPECT_EQ(HitOrder(Physics::RaycastAll(kAlongZ)), (std::vector<const Collider*>{original, copy}));
}

TEST_F(PhysicsTest, TypesAreRegisteredAndJointsBringABody) {
  for (const char* name : {"VornEngine.Collider", "VornEngine.BoxCollider", "VornEngine.SphereCollider",
                           "VornEngine.CapsuleCollider", "VornEngine.MeshCollider", "VornEngine.Rigidbody",
                           "VornEngine.FixedJoint", "VornEngine.HingeJoint", "VornEngine.SpringJoint",
                           "VornEngine.PhysicMaterial"}) {
    EXPECT_NE(EngineTypeTable::FindByFullName(name), nullptr) << name;
  }
  SceneObject* object = SceneObject::Create("hinge");
  // Only the joint is added; the body found next must have come with it.
  object->AddComponent<HingeJoint>();
  EXPECT_NE(object->GetComponent<Rigidbody>(), nullptr);
  // Both settings are read as SetUp left them, so these are the defaults the other tests start
  // from.
  EXPECT_TRUE(Physics::AutoSimulation());
  EXPECT_FALSE(Physics::QueriesHitBackfaces());
}

}  // namespace
}  // namespace PhysicsTesting
