/*
 * Checks the arithmetic of a single camera follow step. Each test places camera and target, calls
 * Follow directly, and compares the result with a value worked out from the frame's length. No
 * frame runs between placing and checking, so the step under test is the only thing that moves the
 * camera.
 */
#include <gtest/gtest.h>

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "samples/game/GameCameraFollow.h"
#include "samples/testing/SampleSceneTest.h"

namespace Arbelt::Pawnling {
namespace {

using VornEngine::Mathf;
using VornEngine::Quaternion;
using VornEngine::SceneObject;
using VornEngine::Vector3;

class GameCameraFollowTest : public Tavrin::Samples::Testing::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    target = SceneObject::Create("Target")->Transform();
    follow = SceneObject::Create("Camera")->AddComponent<GameCameraFollow>();
    Advance(1);
  }
  // One follow step from the camera's yaw and height toward the target's, over one frame.
  void StepFrom(float cameraYaw, float cameraHeight, float targetYaw, const Vector3& targetPosition) {
    target->SetPositionAndRotation(targetPosition, Quaternion::Euler(0, targetYaw, 0));
    follow->Transform()->SetPositionAndRotation({0, cameraHeight, 0}, Quaternion::Euler(20, cameraYaw, 0));
    follow->setTarget(target);
    follow->Follow();
  }

  VornEngine::Transform* target = nullptr;
  GameCameraFollow* follow = nullptr;
};

TEST_F(GameCameraFollowTest, TheYawTurnsTheShorterWayAcrossZero) {
  // The share of the yaw difference covered in one step. With a frame of 0.02 s it would be 0.24,
  // and the turn from 350 to 10 would cover 4.8 of its 20 degrees.
  const float t1 = 12 * VornEngine::Time::FrameDuration();
  struct Case {
    float camera, target, turn;
  };
  const Case cases[] = {{0, 350, -10}, {350, 10, 20}, {10, 350, -20}, {90, 100, 10}, {100, 90, -10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.camera << " -> " << c.target);
    StepFrom(c.camera, 0, c.target, {0, 0, 10});
    // Compared as an angle difference, since a yaw just below zero may be read back as nearly 360.
    EXPECT_NEAR(Mathf::DeltaAngle(follow->Transform()->EulerAngles().y, c.camera + c.turn * t1), 0, 1e-3f);
  }
}

TEST_F(GameCameraFollowTest, TheHeightIsDampedAndTheCameraSitsBehindTheTargetLookingAtIt) {
  StepFrom(0, 1, 0, {3, 2, 10});
  const float t2 = 2 * VornEngine::Time::FrameDuration();
  const Vector3 camera = follow->Transform()->Position();
  // The goal is the target's height 2 plus 5, so 7. Starting at 1, the camera covers the share t2
  // of the remaining 6.
  EXPECT_NEAR(camera.y, 1 + (2 + 5 - 1) * t2, 1e-4f);
  EXPECT_NEAR(camera.x, 3, 1e-4f);
  // The target's yaw is zero, so behind it means 5 less in z, at the same x.
  EXPECT_NEAR(camera.z, 10 - 5, 1e-4f);
  const Vector3 toTarget = (target->Position() - camera).Normalized();
  EXPECT_NEAR(Vector3::Dot(follow->Transform()->Forward(), toTarget), 1, 1e-5f);
}

}  // namespace
}  // namespace Arbelt::Pawnling
