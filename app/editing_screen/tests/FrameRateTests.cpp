// The screen's frame pacing set on its first frame.

#include <gtest/gtest.h>

#include "app/editing_screen/DynamicTargetFrames.h"
#include "app/editing_screen/TargetFrames.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/physics/Physics.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

class FrameRateTest : public Testing::EngineTest {};

TEST_F(FrameRateTest, TheControllerSetsItsRateAndStopsPhysicsStepping) {
  // Both settings start at values the component must change, so the checks cannot pass on what was
  // there before.
  VornEngine::Application::SetTargetFrameRate(60);
  VornEngine::Physics::SetAutoSimulation(true);
  VornEngine::SceneObject::Create("FrameRate")->AddComponent<DynamicTargetFrames>();
  Tick();
  EXPECT_EQ(VornEngine::Application::TargetFrameRate(), 30);
  EXPECT_FALSE(VornEngine::Physics::AutoSimulation());
}

TEST_F(FrameRateTest, TargetFramesSetsItsRateAndHasEveryFrameDrawn) {
  // An interval of 4 would draw one frame in four; the component has to bring it back to 1.
  VornEngine::RenderLoop::SetRenderFrameInterval(4);
  auto* frames = VornEngine::SceneObject::Create("FrameRate")->AddComponent<TargetFrames>();
  // The rate is set before the first tick, because that is the frame on which the component
  // applies it. Expecting 24 shows that the field is used.
  frames->TargetFrameRate = 24;
  Tick();
  EXPECT_EQ(VornEngine::Application::TargetFrameRate(), 24);
  EXPECT_EQ(VornEngine::RenderLoop::RenderFrameInterval(), 1);
}

}  // namespace
}  // namespace Tavrin
