// The scene camera as its window's services see it: found through its interface, acting through that interface with
// its own behaviour, and gone from the container with the component.

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/tests/SceneCameraTest.h"

namespace Arbelt::QvHandles {
namespace {

using SceneComponentInterfaceTest = SceneCameraTest;

TEST_F(SceneComponentInterfaceTest, TheWindowContainerAnswersWithTheSceneComponentUntilItIsDestroyed) {
  auto& container = window->IOCContainer();
  IRuntimeSceneComponent* found = container.Resolve<IRuntimeSceneComponent>();
  ASSERT_EQ(found, scene);
  EXPECT_EQ(found->GameObject(), sceneObject);
  // One selection interface, shared with what the container hands out for it.
  EXPECT_EQ(static_cast<QvCommon::IRuntimeSelectionComponent*>(found),
            container.Resolve<QvCommon::IRuntimeSelectionComponent>());

  // Calls through the interface reach the camera's own behaviour, not the selection component's plain pose setters:
  // moving the pivot re-measures the orbit distance from the camera's target position (0, 0, -10).
  found->SetPivot({0, 0, 5});
  EXPECT_FLOAT_EQ(scene->OrbitDistance(), 15);

  VornEngine::Object::DestroyImmediate(sceneObject);
  EXPECT_EQ(container.Resolve<IRuntimeSceneComponent>(), nullptr);
  EXPECT_FALSE(container.IsFallbackRegistered<IRuntimeSceneComponent>());
  EXPECT_FALSE(container.IsFallbackRegistered<QvCommon::IRuntimeSelectionComponent>());
}

}  // namespace
}  // namespace Arbelt::QvHandles
