/*
 * Moves a follower along curves of known shape in frames of a tenth of a second and checks where
 * it is and whether it still plays. Each test sets the curve, speed and loop flag before the first
 * frame, then ticks and reads the transform and T. The straight curve makes distance equal to the
 * change in x, so the expected values are plain products of speed and time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/LogType.h"
#include "platform/engine/Transform.h"
#include "tools/deformer/SplineFollower.h"
#include "tools/deformer/tests/SplineTest.h"

namespace Arbelt::Spline3::Tests {
namespace {

// Evenly spaced points on the x axis: the curve runs from x = 1 to x = 4 at one unit per unit of local parameter.
const std::vector<Vector3> kStraight{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};

class SplineFollowerTest : public SplineTest {
 protected:
  SplineFollower* Follow(CatmullRomSpline* spline, float speed, bool loop) {
    auto* follower = VornEngine::SceneObject::Create("Follower")->AddComponent<SplineFollower>();
    follower->SetSpline(spline);
    follower->SetSpeed(speed);
    follower->m_loop = loop;
    return follower;
  }
};

TEST_F(SplineFollowerTest, MovesSpeedUnitsPerSecondAlongTheCurve) {
  SplineFollower* follower = Follow(MakeSpline(false, kStraight), 2, true);
  Tick(1, 0.1f);
  ASSERT_TRUE(follower->IsPlaying());
  const float start = follower->Transform()->Position().x;
  EXPECT_GE(start, 1.0f) << "placed on the curve";
  // Ten frames of 0.1 s at speed 2 cover 2 units. The curve is 3 units long, so the follower
  // doesn't reach the end and wrap round.
  Tick(10, 0.1f);
  EXPECT_NEAR(follower->Transform()->Position().x - start, 2, 1e-3f);
  ExpectNear(follower->Transform()->Rotation() * Vector3::forward, {1, 0, 0}, "faces along the curve");
}

TEST_F(SplineFollowerTest, WithoutLoopStopsExactlyAtTheEnd) {
  SplineFollower* follower = Follow(MakeSpline(false, kStraight), 1, false);
  Tick(1, 0.1f);
  ASSERT_TRUE(follower->IsPlaying());
  // Three units at speed 1 take about 30 frames, so 100 is ample and still ends the wait if the
  // follower never stops.
  ASSERT_TRUE(TickUntil([&] { return !follower->IsPlaying(); }, 100, 0.1f));
  EXPECT_EQ(follower->T(), 1.0f);
  EXPECT_FALSE(follower->Enabled());
  ExpectNear(follower->Transform()->Position(), {4, 0, 0}, "at the end");

  SplineFollower* looping = Follow(MakeSpline(false, kStraight), 1, true);
  // Forty frames cover 4 units, more than the curve's 3, so the follower has passed the end and
  // begun again.
  Tick(40, 0.1f);
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_LT(looping->T(), 1.0f);
}

TEST_F(SplineFollowerTest, ACurveWithoutSegmentsStopsTheFollower) {
  SplineFollower* follower = Follow(MakeSpline(false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 1, true);
  Tick(3, 0.1f);
  EXPECT_FALSE(follower->IsPlaying());
  // A curve of three points has no segments, and dividing by that count would leave T infinite or
  // not a number.
  EXPECT_TRUE(std::isfinite(follower->T()));
  ExpectLog(VornEngine::LogType::Warning, "no segment");
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "no segment")) << "said once";

  // Four equal points: the tangent is zero everywhere, so the follower stays where it is.
  SplineFollower* still = Follow(MakeSpline(true, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}), 1, true);
  Tick(3, 0.1f);
  EXPECT_EQ(still->T(), 0.0f);
  ExpectNear(still->Transform()->Position(), {1, 1, 1}, "stays on the point");
}

}  // namespace
}  // namespace Arbelt::Spline3::Tests
