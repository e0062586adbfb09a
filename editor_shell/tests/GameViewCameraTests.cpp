/*
 * Checks the events a game camera marker announces, how it limits its viewport, and what becomes
 * of it without a camera. Handlers subscribed in SetUp to the type's static events append a name
 * each to one list, so the tests compare whole sequences. Changes to the camera are followed by a
 * frame before the list is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_shell/GameViewCamera.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

class GameViewCameraTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    auto record = [this](const char* name) {
      return [this, name](GameViewCamera*) { events.push_back(name); };
    };
    GameViewCamera::_Awaked().Subscribe(record("awaked"));
    GameViewCamera::_Enabled().Subscribe(record("enabled"));
    GameViewCamera::_Disabled().Subscribe(record("disabled"));
    GameViewCamera::_Destroyed().Subscribe(record("destroyed"));
    GameViewCamera::_CameraEnabled().Subscribe(record("camera enabled"));
    GameViewCamera::_CameraDisabled().Subscribe(record("camera disabled"));
  }
  GameViewCamera* Make(bool withCamera, VornEngine::Rect rect = {0, 0, 1, 1}) {
    SceneObject* object = SceneObject::Create("Game Camera");
    // Kept inactive until the rectangle is set, so the marker wakes with its final values and with
    // the camera, if there is one, already beside it.
    object->SetActive(false);
    if (withCamera) object->AddComponent<VornEngine::Camera>();
    auto* marker = object->AddComponent<GameViewCamera>();
    marker->m_rect = rect;
    object->SetActive(true);
    return marker;
  }

  std::vector<std::string> events;
};

TEST_F(GameViewCameraTest, AnnouncesItselfClampsItsViewportAndFollowsItsCamera) {
  // The left edge of -0.5 is raised to 0 and the width of 1.5 cut to 1, while 0.25 and 0.5 are
  // within range and stay as they are.
  GameViewCamera* marker = Make(true, {-0.5f, 0.25f, 1.5f, 0.5f});
  EXPECT_EQ(events, (std::vector<std::string>{"awaked", "camera enabled", "enabled"}));
  EXPECT_TRUE(marker->IsAwaked());
  EXPECT_EQ(marker->Rect().x, 0.0f);
  EXPECT_EQ(marker->Rect().y, 0.25f);
  EXPECT_EQ(marker->Rect().width, 1.0f);
  EXPECT_EQ(marker->Rect().height, 0.5f);

  events.clear();
  marker->Camera()->SetEnabled(false);
  // A frame between the two switches lets the marker notice each of them.
  Tick();
  marker->Camera()->SetEnabled(true);
  Tick();
  EXPECT_EQ(events, (std::vector<std::string>{"camera disabled", "camera enabled"}));

  events.clear();
  SceneObject::DestroyImmediate(marker->Camera());
  Tick();
  Tick();
  EXPECT_EQ(events, (std::vector<std::string>{"disabled", "destroyed"})) << "a camera gone takes its marker along";
}

TEST_F(GameViewCameraTest, WithoutACameraItDestroysItsObjectAndIsNeverAwaked) {
  GameViewCamera* marker = Make(false);
  // The marker can still be used here because its object goes only with the next frame; the
  // reference then turns empty.
  VornEngine::Ref<SceneObject> object(marker->SceneObject());
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Error, "Camera is null"));
  EXPECT_EQ(std::count(events.begin(), events.end(), "awaked"), 0);
  Tick();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
