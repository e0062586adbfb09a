/*
 * Loads two sample scenes in turn and checks the Rotation component found on "Turning Cube" in
 * each. The scene name is the test parameter, so both test bodies run once per scene, after the
 * fixture has loaded it and looked the component up. Time moves only through Advance, which lets
 * the tests compare pose and axis at known moments.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "samples/testing/SampleSceneTest.h"
#include "samples/ui_controls/Rotation.h"

namespace Tavrin::Samples::Testing {
namespace {

using Arbelt::UIControls::Rotation;
using VornEngine::Quaternion;
using VornEngine::Vector3;

// The dock scene's cube carries Rotation, the menu scene's RotateCamera: the same behaviour under both names.
class RotationTest : public SampleSceneTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    LoadSample(GetParam());
    turning = FindComponent<Rotation>("Turning Cube");
    ASSERT_NE(turning, nullptr);
  }
  Rotation* turning = nullptr;
};

TEST_P(RotationTest, TurnsFourPiDegreesASecondAboutItsAxisInItsOwnFrame) {
  const Vector3 axis = turning->Axis();
  EXPECT_NEAR(axis.Magnitude(), 1.0f, 1e-5f);
  // Well away from the identity, where the object's frame and the world's would turn alike.
  turning->Transform()->SetRotation(Quaternion::Euler(40.0f, 70.0f, 10.0f));
  // The turn is measured from this pose. With now = start * turn, Inverse(start) * now leaves the
  // turn as seen in the object's own frame.
  const Quaternion start = turning->Transform()->Rotation();
  Advance(75);  // 2.5 s
  float degrees = 0.0f;
  Vector3 turnedAbout;
  (Quaternion::Inverse(start) * turning->Transform()->Rotation()).ToAngleAxis(degrees, turnedAbout);
  // 75 frames make 2.5 s, so four pi degrees a second gives about 31.4 degrees. That stays well
  // below 180, where the shorter way round would report the opposite axis.
  EXPECT_NEAR(degrees, 75 * kFrame * Rotation::kDegreesPerSecond, 0.01f);
  EXPECT_NEAR(Vector3::Dot(turnedAbout, axis), 1.0f, 1e-4f) << "the axis is taken in the object's own frame";
}

TEST_P(RotationTest, ChoosesANewAxisInTheFirstFrameAfterTenSecondsAndNotBefore) {
  const Vector3 first = turning->Axis();
  // Steps while the next frame still ends within the period, so the very next step is the one that
  // must bring the new axis.
  while (VornEngine::Time::SinceStart() + kFrame <= Rotation::kAxisPeriod) {
    Advance(1);
    ASSERT_EQ(turning->Axis(), first) << "at " << VornEngine::Time::SinceStart() << " s";
  }
  Advance(1);
  ASSERT_GT(VornEngine::Time::SinceStart(), Rotation::kAxisPeriod);
  EXPECT_NE(turning->Axis(), first);
  EXPECT_NEAR(turning->Axis().Magnitude(), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(BothNames, RotationTest,
                         ::testing::Values("Arbelt.UIControls.DockPanels", "Arbelt.UIControls.MenuControl"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Rotation" : "RotateCamera"); });

}  // namespace
}  // namespace Tavrin::Samples::Testing
