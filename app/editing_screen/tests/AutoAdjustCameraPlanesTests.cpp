// The clip planes fitted around the scene's bounds while the render workspace is open.

#include <gtest/gtest.h>

#include "app/editing_screen/AutoAdjustCameraPlanes.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::Bounds;
using VornEngine::Vector3;

class AutoAdjustCameraPlanesTest : public Testing::EngineTest {
 protected:
  // The starting planes, 0.3 and 500, differ from the 0.01 and 1000 expected after switching off,
  // so the tests can tell untouched planes from restored ones.
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    camera = object->AddComponent<VornEngine::Camera>();
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(500);
  }
  VornEngine::Camera* camera = nullptr;
};

// Depths are the centre's z less and plus half the size: 10 with size 2 gives 9 and 11. Bounds
// from -2 to 2 reach behind the camera, so near stops at 0.01; a back at 20000 is held to 9999.99.
// A box of no depth at 5.5 still gets planes a unit apart.
TEST_F(AutoAdjustCameraPlanesTest, ThePlanesHugTheBoundsWithinTheirLimits) {
  struct Case {
    const char* name;
    Bounds bounds;
    float nearPlane, farPlane;
  };
  // The camera stands at the origin looking along +z.
  const Case cases[] = {
      {"ahead", Bounds({0, 0, 10}, {2, 2, 2}), 9, 11},
      {"around the camera", Bounds({0, 0, 0}, {4, 4, 4}), 0.01f, 2},
      {"very deep", Bounds({0, 0, 10000}, {1, 1, 20000}), 0.01f, 9999.99f},
      {"flat and thin", Bounds({0, 0, 5.5f}, {3, 3, 0}), 5, 6},
      {"empty keeps the planes", Bounds(), 0.3f, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same planes, because the empty one passes only if 0.3 and 500 are
    // still there.
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(500);
    AutoAdjustCameraPlanes::AdjustPlanes(*camera, c.bounds);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), c.nearPlane);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), c.farPlane);
  }
}

TEST_F(AutoAdjustCameraPlanesTest, SwitchingOffRestoresTheDefaultsAndMovesRefitOnlyWhenOn) {
  auto* planes = camera->SceneObject()->AddComponent<AutoAdjustCameraPlanes>();
  planes->SetEnabled(true);
  EXPECT_EQ(planes->sceneBounds, Bounds()) << "no editable objects";
  planes->sceneBounds = Bounds({0, 0, 10}, {2, 2, 2});
  Tick();
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 11) << "the first step sees the object moved from its start";
  camera->Transform()->SetPosition({0, 0, 1e-6f});
  // The 500 is a marker: a refit would put far back to about 11.
  camera->SetFarClipPlane(500);
  Tick();
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 500) << "a move under 1e-5 refits nothing";
  // From z = 2 the back of the box, at 11, is 9 away.
  camera->Transform()->SetPosition({0, 0, 2});
  Tick();
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 9);

  planes->SetEnabled(false);
  EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.01f);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 1000);
  // A refit from here would give 6, so 1000 shows that moves are ignored while off.
  camera->Transform()->SetPosition({0, 0, 5});
  Tick();
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 1000);
}

}  // namespace
}  // namespace Tavrin
