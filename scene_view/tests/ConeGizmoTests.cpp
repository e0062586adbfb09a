// The cone shape: the height handle on the base centre, the rim handles, and the rule that a cone without radius
// offers only its rim.

#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistration.h"
#include "scene_view/ConeGizmo.h"
#include "scene_view/GizmoUtility.h"
#include "scene_view/tests/GizmoTest.h"

namespace Arbelt::QvCommon::Tests {
namespace {

// A cone over two plain values.
class PlainCone : public ConeGizmo {
 public:
  float Radius() const override { return radius; }
  void SetRadius(float value) override { radius = value; }
  float Height() const override { return height; }
  void SetHeight(float value) override { height = value; }

  float radius = 1;
  float height = 2;
};

class ConeGizmoTest : public GizmoTest {
 protected:
  void SetUp() override {
    GizmoTest::SetUp();
    VornEngine::RegisterComponentType<PlainCone, ConeGizmo>({.fullName = "Tavrin.Tests.PlainCone"});
    object = SceneObject::Create("Cone");
    // The cone's axis along +x, across the view: its base centre is at (height, 0, 0).
    object->Transform()->SetRotation(VornEngine::Quaternion::AngleAxis(90, Vector3::up));
    cone = AddGizmo<PlainCone>(object);
  }

  int HitAt(const Vector3& world) {
    return cone->Hit(ScreenOf(world), cone->HandlesPositions(), cone->HandlesNormals());
  }

  SceneObject* object = nullptr;
  PlainCone* cone = nullptr;
};

TEST_F(ConeGizmoTest, TheBaseCentreChangesTheHeight) {
  EXPECT_EQ(HitAt({2, 0, 0}), 0);
  Drag({2, 0, 0}, {{2.5f, 0, 0}});
  EXPECT_NEAR(cone->height, 2.5f, 1e-4f);
  EXPECT_NEAR(cone->radius, 1, 1e-6f);
  // No lower limit.
  Drag({2.5f, 0, 0}, {{-1, 0, 0}});
  EXPECT_NEAR(cone->height, -1, 1e-4f);
}

TEST_F(ConeGizmoTest, ARimHandleChangesTheRadiusAlongItsNormal) {
  // Rim handle 1 at local (√½, √½, 0) lands in front of the camera at (0, 0, -√½); its normal points up and
  // towards the viewer, so a pointer step of 0.5 up adds 0.5 × √½.
  const float s = GizmoUtility::k_Sqrt05;
  object->Transform()->SetPosition({-2, -s, 0});
  Tick();
  EXPECT_EQ(HitAt({0, 0, 0}), 1);
  Drag({0, 0, 0}, {{0, 0.5f, 0}});
  EXPECT_NEAR(cone->radius, 1 + 0.5f * s, 1e-4f);
  EXPECT_NEAR(cone->height, 2, 1e-6f);
}

TEST_F(ConeGizmoTest, AConeWithoutRadiusOffersOnlyItsRim) {
  cone->radius = 0;
  EXPECT_NE(HitAt({2, 0, 0}), 0);
  cone->radius = 0.00009f;
  EXPECT_NE(HitAt({2, 0, 0}), 0);
  cone->radius = 0.0001f;
  EXPECT_EQ(HitAt({2, 0, 0}), 0);
  cone->radius = 0;
  // Just above the centre the upper rim handles are the nearest; dragging one up opens the cone.
  Drag({2, 0.01f, 0}, {{2, 0.51f, 0}});
  EXPECT_GT(cone->radius, 0.3f);
  EXPECT_NEAR(cone->height, 2, 1e-6f);
}

TEST_F(ConeGizmoTest, DrawsHandlesAtTheBaseScaledByTheRadius) {
  const auto handles = DrawsOf(*cone, GizmoUtility::ConeHandles());
  ASSERT_EQ(handles.size(), 1u);
  ExpectNear(handles[0].matrix.GetPosition(), {2, 0, 0});
  ExpectNear(handles[0].matrix.LossyScale(), {1, 1, 1});
  // The base circle and the four side lines.
  EXPECT_EQ(DrawsOf(*cone, GizmoUtility::WireCircle()).size(), 1u);
  EXPECT_EQ(DrawsOf(*cone, GizmoUtility::WireCone()).size(), 1u);
}

}  // namespace
}  // namespace Arbelt::QvCommon::Tests
