/*
 * Checks how a camera eight units from its target turns about it and zooms, and that the orbit and
 * zoom switches act independently.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "scene_view/MouseOrbit.h"
#include "scene_view/RegisterSceneCameraTypes.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvHandles {
namespace {

using VornEngine::Vector3;

class MouseOrbitTest : public Tavrin::Testing::EngineTest {
 protected:
  // The component type is registered before it is added. The tests count on Distance being 8 after
  // this Tick, matching the camera's place at z = -8.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterSceneCameraTypes();
    target = VornEngine::SceneObject::Create("Target")->Transform();
    auto* object = VornEngine::SceneObject::Create("Camera");
    object->Transform()->SetPosition({0, 0, -8});
    object->AddComponent<VornEngine::Camera>();
    orbit = object->AddComponent<MouseOrbit>();
    orbit->Target = target;
    Tick();
  }

  VornEngine::Transform* target = nullptr;
  MouseOrbit* orbit = nullptr;
};

TEST_F(MouseOrbitTest, OrbitTurnsAboutTheTargetAndZoomClampsTheDistance) {
  EXPECT_FLOAT_EQ(orbit->Distance, 8);
  orbit->CanOrbit = true;
  orbit->CanZoom = true;
  // Turned 90 degrees, the camera looks along +X, so standing 8 behind the target puts it at x =
  // -8.
  orbit->Orbit(18, 0, 0);  // 18 x XSpeed 5 = 90 degrees
  const Vector3 position = orbit->Transform()->Position();
  EXPECT_NEAR(position.x, -8, 1e-4f);
  EXPECT_NEAR(position.z, 0, 1e-4f);

  orbit->Zoom(0.99f);
  EXPECT_FLOAT_EQ(orbit->Distance, orbit->DistanceMin);
}

TEST_F(MouseOrbitTest, WithoutOrbitingOnlyTheZoomActs) {
  orbit->CanZoom = true;
  // The turn of 18 and 5 is ignored, while the zoom of 0.5 still halves the distance from 8 to 4.
  orbit->Orbit(18, 5, 0.5f);
  EXPECT_NEAR(orbit->Transform()->Forward().z, 1, 1e-5f);
  EXPECT_FLOAT_EQ(orbit->Distance, 4);
  EXPECT_NEAR(orbit->Transform()->Position().z, -4, 1e-4f);
}

}  // namespace
}  // namespace Arbelt::QvHandles
