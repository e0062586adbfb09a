// Rays against each collider kind, through the scene query and the collider's own cast.

#include <functional>
#include <limits>
#include <optional>

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

namespace PhysicsTesting {
namespace {

struct Kind {
  const char* name;
  // Makes a solid reaching from -1 to 1 on x and z around the object's origin (the capsule stands along y).
  std::function<Collider*(Transform* parent)> make;
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds{
      {"box",
       [](Transform* parent) {
         auto* box = AddCollider<BoxCollider>("box", parent);
         box->SetSize({2, 2, 2});
         return static_cast<Collider*>(box);
       }},
      {"sphere",
       [](Transform* parent) {
         auto* sphere = AddCollider<SphereCollider>("sphere", parent);
         sphere->SetRadius(1);
         return static_cast<Collider*>(sphere);
       }},
      {"capsule",
       [](Transform* parent) {
         auto* capsule = AddCollider<CapsuleCollider>("capsule", parent);
         capsule->SetRadius(1);
         capsule->SetHeight(4);
         return static_cast<Collider*>(capsule);
       }},
      {"mesh",
       [](Transform* parent) {
         auto* mesh = AddCollider<MeshCollider>("mesh", parent);
         mesh->SetSharedMesh(MakeCubeMesh());
         return static_cast<Collider*>(mesh);
       }},
  };
  return kinds;
}

struct RayCase {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  std::optional<float> distance;  // none: a miss
  Vector3 normal;
};

// Both query paths must agree with the expectation.
void ExpectCase(Collider& collider, const RayCase& c) {
  SCOPED_TRACE(c.name);
  Ray ray(c.origin, c.direction);
  RaycastHit own, scene;
  bool ownHit = collider.Raycast(ray, own, c.maxDistance);
  bool sceneHit = Physics::Raycast(ray, scene, c.maxDistance);
  ASSERT_EQ(ownHit, c.distance.has_value());
  ASSERT_EQ(sceneHit, c.distance.has_value());
  if (!c.distance) {
    EXPECT_EQ(own.Collider(), nullptr);
    return;
  }
  for (const RaycastHit* hit : {&own, &scene}) {
    EXPECT_EQ(hit->Collider(), &collider);
    EXPECT_NEAR(hit->Distance(), *c.distance, 1e-4f * std::max(1.0f, *c.distance));
    EXPECT_LT((hit->Normal() - c.normal).Magnitude(), 1e-4f) << hit->Normal();
    EXPECT_LT((hit->Point() - ray.GetPoint(*c.distance)).Magnitude(), 1e-3f * std::max(1.0f, *c.distance));
  }
}

TEST_F(PhysicsTest, RaysAgainstEachKind) {
  const float inf = Mathf::Infinity;
  const Vector3 forward{0, 0, 1};
  const std::vector<RayCase> cases{
      {"hit", {0, 0, -5}, forward, inf, 4.0f, {0, 0, -1}},
      {"hit from the side", {-5, 0, 0}, {1, 0, 0}, inf, 4.0f, {-1, 0, 0}},
      {"miss beside", {3, 0, -5}, forward, inf, std::nullopt, {}},
      {"pointing away", {0, 0, -5}, -forward, inf, std::nullopt, {}},
      {"starting inside", {0, 0, 0}, forward, inf, std::nullopt, {}},
      {"exactly at max", {0, 0, -5}, forward, 4.0f, 4.0f, {0, 0, -1}},
      {"just short of max", {0, 0, -5}, forward, 3.99f, std::nullopt, {}},
      {"max 2^31", {0, 0, -5}, forward, 2147483648.0f, 4.0f, {0, 0, -1}},
      {"largest float", {0, 0, -5}, forward, std::numeric_limits<float>::max(), 4.0f, {0, 0, -1}},
      {"far origin", {0, 0, -1e6f}, forward, inf, 999999.0f, {0, 0, -1}},
      {"negative max", {0, 0, -5}, forward, -1.0f, std::nullopt, {}},
      {"NaN max", {0, 0, -5}, forward, std::numeric_limits<float>::quiet_NaN(), std::nullopt, {}},
      {"zero direction", {0, 0, -5}, {0, 0, 0}, inf, std::nullopt, {}},
  };
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    Collider* collider = kind.make(nullptr);
    for (const RayCase& c : cases) ExpectCase(*collider, c);
    Object::DestroyImmediate(collider->SceneObject());
  }
}

// Every kind follows its parents at once: no frame passes between the move and the cast.
TEST_F(PhysicsTest, RotatedAndNonUniformlyScaledParents) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    SceneObject* parent = SceneObject::Create("parent");
    Collider* collider = kind.make(parent->Transform());
    // Stretched along z by 3: the box and mesh reach z = -3, the sphere and the (now round) capsule grow to
    // radius 3.
    parent->Transform()->SetLocalScale({1, 1, 3});
    ExpectCase(*collider, {"stretched", {0, 0, -10}, {0, 0, 1}, Mathf::Infinity, 7.0f, {0, 0, -1}});

    // The child turned a quarter about y under a parent stretched along x: its own z axis now lies along world x.
    parent->Transform()->SetLocalScale({3, 1, 1});
    collider->Transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    ExpectCase(*collider, {"turned", {-10, 0, 0}, {1, 0, 0}, Mathf::Infinity, 7.0f, {-1, 0, 0}});

    parent->Transform()->SetPosition({0, 0, 20});
    ExpectCase(*collider, {"moved away", {-10, 0, 0}, {1, 0, 0}, Mathf::Infinity, std::nullopt, {}});
    Object::DestroyImmediate(parent);
  }
}

TEST_F(PhysicsTest, BoxNormalsFollowAShearingParent) {
  // A box turned 45 degrees under a parent squashed along x is sheared: its face normal is the inverse transpose of
  // the local one, not the turned local normal.
  SceneObject* parent = SceneObject::Create("parent");
  parent->Transform()->SetLocalScale({0.5f, 1, 1});
  auto* box = AddCollider<BoxCollider>("box", parent->Transform());
  box->SetSize({2, 2, 2});
  box->Transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
  Matrix4x4 localToWorld = box->Transform()->LocalToWorldMatrix();
  Vector3 faceMiddle = localToWorld.MultiplyPoint3x4({0, 0, -1});
  Vector3 outward = localToWorld.Inverse().Transpose().MultiplyVector({0, 0, -1}).Normalized();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(faceMiddle + outward * 5, -outward), hit));
  EXPECT_NEAR(hit.Distance(), 5.0f, 1e-4f);
  EXPECT_LT((hit.Normal() - outward).Magnitude(), 1e-4f);
}

TEST_F(PhysicsTest, CapsuleEndsAndAxes) {
  struct Case {
    int direction;
    Vector3 origin;
    Vector3 rayDirection;
    std::optional<float> distance;
    Vector3 normal;
  };
  // Radius 1, height 4: round ends centred 1 from the middle, tips 2 from it.
  const std::vector<Case> cases{
      {1, {0, -5, 0}, {0, 1, 0}, 3.0f, {0, -1, 0}},   // onto the lower tip
      {1, {5, 1.5f, 0}, {-1, 0, 0}, 4.0f + (1.0f - std::sqrt(0.75f)), {std::sqrt(0.75f), 0.5f, 0}},  // round end
      {1, {5, 0.5f, 0}, {-1, 0, 0}, 4.0f, {1, 0, 0}},  // the side
      {0, {-5, 0, 0}, {1, 0, 0}, 3.0f, {-1, 0, 0}},   // lying along x
      {2, {0, 0, 5}, {0, 0, -1}, 3.0f, {0, 0, 1}},    // lying along z
      {1, {1.5f, -5, 0}, {0, 1, 0}, std::nullopt, {}},  // beside
  };
  auto* capsule = AddCollider<CapsuleCollider>("capsule");
  capsule->SetRadius(1);
  capsule->SetHeight(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.origin.ToString());
    capsule->SetDirection(c.direction);
    ExpectCase(*capsule, {"capsule", c.origin, c.rayDirection, Mathf::Infinity, c.distance, c.normal});
  }
  // Shorter than twice its radius: a sphere.
  capsule->SetDirection(1);
  capsule->SetHeight(0.5f);
  ExpectCase(*capsule, {"short", {0, -5, 0}, {0, 1, 0}, Mathf::Infinity, 4.0f, {0, -1, 0}});
}

}  // namespace
}  // namespace PhysicsTesting
