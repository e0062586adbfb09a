// A sphere collider's gizmo: handles at the scaled radius, radius drags in the sphere's own units, the floor at 0.

#include <gtest/gtest.h>

#include "platform/physics/SphereCollider.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/SphereColliderGizmo.h"
#include "scene_view/tests/GizmoTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

class SphereColliderGizmoTest : public GizmoTest {
 protected:
  void SetUp() override {
    GizmoTest::SetUp();
    object = SceneObject::Create("Sphere");
    object->Transform()->SetLocalScale({1, 3, 1});
    collider = object->AddComponent<VornEngine::SphereCollider>();
    gizmo = AddGizmo<SphereColliderGizmo>(object);
  }

  SceneObject* object = nullptr;
  VornEngine::SphereCollider* collider = nullptr;
  SphereColliderGizmo* gizmo = nullptr;
};

TEST_F(SphereColliderGizmoTest, HandlesSitAtTheRadiusTimesTheLargestScale) {
  EXPECT_FALSE(gizmo->RefreshOnCameraChanged());
  EXPECT_EQ(gizmo->Hit(ScreenOf({0, 1.5f, 0}), gizmo->HandlesPositions(), gizmo->HandlesNormals()), 0);
  EXPECT_EQ(gizmo->Hit(ScreenOf({1.5f, 0, 0}), gizmo->HandlesPositions(), gizmo->HandlesNormals()), 2);
  const auto draws = DrawsOf(*gizmo, GizmoUtility::CubeHandles());
  ASSERT_EQ(draws.size(), 1u);
  ExpectNear(draws[0].matrix.LossyScale(), {1.5f, 1.5f, 1.5f});
}

TEST_F(SphereColliderGizmoTest, DragsChangeTheRadiusInTheSpheresOwnUnitsAndStopAtZero) {
  // 0.6 world units at scale 3 are 0.2 of radius.
  Drag({1.5f, 0, 0}, {{2.1f, 0, 0}});
  EXPECT_NEAR(collider->Radius(), 0.7f, 1e-4f);
  undo->Undo();
  EXPECT_NEAR(collider->Radius(), 0.5f, 1e-6f);

  // Past the centre the radius stops at 0 and the point stays where the pointer last was accepted.
  Press({1.5f, 0, 0});
  MoveTo({-1, 0, 0});
  EXPECT_EQ(collider->Radius(), 0);
  MoveTo({1.8f, 0, 0});
  EXPECT_NEAR(collider->Radius(), 0.1f, 1e-4f);
  Release();
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
