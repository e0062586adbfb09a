// Sphere casts against each collider kind, the overlap-at-start rule, and triggers in ray and sphere casts.

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

namespace PhysicsTesting {
namespace {

// Box, capsule, mesh and trigger stand ten apart along x, and each hitting cast from outside
// starts five before its target. With a reach of 100 the colliders further along the row lie in
// the path too, so these rows also check that the nearest one wins.
TEST_F(PhysicsTest, SphereCastsHitEachKindAtTheTouchingDistance) {
  auto* box = AddCollider<BoxCollider>("box");  // x from -0.5 to 0.5
  auto* capsule = AddCollider<CapsuleCollider>("capsule");
  capsule->Transform()->SetPosition({10, 0, 0});  // radius 0.5 around a vertical axis
  auto* mesh = AddCollider<MeshCollider>("mesh");
  mesh->SetSharedMesh(MakeCubeMesh(1.0f));
  mesh->Transform()->SetPosition({20, 0, 0});
  auto* trigger = AddCollider<SphereCollider>("trigger");
  trigger->SetIsTrigger(true);
  trigger->Transform()->SetPosition({30, 0, 0});

  struct Case {
    const char* name;
    Vector3 origin;
    float maxDistance;
    QueryTriggerInteraction triggers;
    const Collider* expected;
    // Distance is how far the sphere's centre travels until it touches, not how far away the
    // contact point is. For the box that is 5 - 0.5 - 0.25 = 4.25, which is why a reach of 4 in
    // "too short" finds nothing.
    float distance;
    Vector3 normal;
  };
  const auto collide = QueryTriggerInteraction::Collide;
  // "Passing just above" runs at y = 0.8, over the 0.5 + 0.25 = 0.75 at which the sphere would
  // touch the box, and its reach of 8 ends at x = 3, well before the capsule. The trigger is last
  // in the row, so ignoring it leaves nothing to hit.
  const std::vector<Case> cases{
      {"box", {-5, 0, 0}, 100, collide, box, 5 - 0.5f - 0.25f, {-1, 0, 0}},
      {"capsule", {5, 0, 0}, 100, collide, capsule, 5 - 0.5f - 0.25f, {-1, 0, 0}},
      {"mesh", {15, 0, 0}, 100, collide, mesh, 5 - 1.0f - 0.25f, {-1, 0, 0}},
      {"too short", {-5, 0, 0}, 4, collide, nullptr, 0, {}},
      {"passing just above", {-5, 0.8f, 0}, 8, collide, nullptr, 0, {}},
      {"starting inside the box", {0.2f, 0, 0}, 100, collide, box, 0, {1, 0, 0}},
      {"trigger collided", {25, 0, 0}, 100, collide, trigger, 5 - 0.5f - 0.25f, {-1, 0, 0}},
      {"trigger ignored", {25, 0, 0}, 100, QueryTriggerInteraction::Ignore, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh hit for each case, so a miss must leave its collider null.
    RaycastHit hit;
    const bool found = Physics::SphereCast(c.origin, 0.25f, {1, 0, 0}, hit, c.maxDistance, Physics::DefaultRaycastLayers,
                                           c.triggers);
    EXPECT_EQ(found, c.expected != nullptr);
    EXPECT_EQ(hit.Collider(), c.expected);
    if (!c.expected) continue;
    EXPECT_NEAR(hit.Distance(), c.distance, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(hit.Normal(), c.normal), 0.0f, 1e-3f);
    // A cast that starts overlapping reports distance 0, and its contact point is left unchecked.
    if (c.distance > 0) {
      // The contact lies one radius ahead of the stopped centre: for the box -5 + 4.25 + 0.25 =
      // -0.5, its left face.
      EXPECT_NEAR(hit.Point().x, c.origin.x + c.distance + 0.25f, 1e-3f);
    }
  }
}

TEST_F(PhysicsTest, RaysSkipTriggersOnlyWhenAskedTo) {
  auto* trigger = AddCollider<BoxCollider>("trigger");
  trigger->SetIsTrigger(true);
  auto* solid = AddCollider<BoxCollider>("solid");
  solid->Transform()->SetPosition({0, 0, 3});
  const Ray ray({0, 0, -10}, {0, 0, 1});
  RaycastHit hit;
  // Without a trigger argument the ray counts triggers, so the one at z = 0 hides the solid at z =
  // 3.
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.Collider(), trigger);
  ASSERT_TRUE(Physics::Raycast(ray, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.Collider(), solid);
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
  EXPECT_EQ(Physics::RaycastAll(ray, Mathf::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)
                .size(),
            1u);
}

}  // namespace
}  // namespace PhysicsTesting
