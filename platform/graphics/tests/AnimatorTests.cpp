// The animator's state machine: damped floats, bool transitions, normalised time, root motion and the move notice.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/IAnimatorCallbacks.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

// Runs a hero with two states, Idle and Walk, that switch on the bool "Moving", and reads back its
// parameters, state and motion after each Tick. The fixture builds the controller and the hero
// anew for each test. MoveTaker stores the animator's position delta at each move notice; the last
// test adds it halfway, to compare motion applied by the animator with motion handed to a
// receiver.
class MoveTaker : public ScriptBehaviour, public IAnimatorCallbacks {
 public:
  std::vector<Vector3> deltas;
  void OnAnimatorMove() override { deltas.push_back(GetComponent<Animator>()->DeltaPosition()); }
};

class AnimatorTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registration comes first, so the type is known before a test adds it to the hero.
    RegisterComponentType<MoveTaker, ScriptBehaviour>({.fullName = "Tests.MoveTaker"});
    auto* controller = DataAsset::Create<RuntimeAnimatorController>();
    // Idle is added first and is the state the hero is found in after its first frames. Its way
    // out needs only "Moving" to be true.
    controller->AddState({.name = "Idle",
                          .length = 2.0f,
                          .transitions = {{.destination = "Walk",
                                           .conditions = {{.parameter = "Moving"}}}}});
    // Walk moves 2 units a second along z, scaled by "Forward". Its way back needs two things at
    // once: "Moving" false and half of the state played.
    controller->AddState({.name = "Walk",
                          .length = 1.0f,
                          .rootMotionVelocity = {0, 0, 2},
                          .rootMotionParameter = "Forward",
                          .transitions = {{.destination = "Idle",
                                           .conditions = {{.parameter = "Moving",
                                                           .mode = AnimatorCondition::Mode::IsFalse}},
                                           .exitTime = 0.5f}}});
    animator = SceneObject::Create("hero")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
  }
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, DampedFloatsCloseTheGapByTheExponentialRule) {
  // The last two arguments are damping time and frame time. The gap to the target shrinks by
  // exp(-frame / damping), here exp(-1), so a value starting at 0 reaches about 0.632.
  animator->SetFloat("Forward", 1.0f, 0.1f, 0.1f);
  EXPECT_NEAR(animator->GetFloat("Forward"), 1.0f - std::exp(-1.0f), 1e-6f);
  // Ten short frames come to the same place as one long one.
  animator->SetFloat("Speed", 0.0f);
  // Each step leaves exp(-0.1) of the gap, so ten leave exp(-1) and the value ends near 2.53. A
  // plain linear blend would depend on the frame rate.
  for (int i = 0; i < 10; ++i) animator->SetFloat("Speed", 4.0f, 0.2f, 0.02f);
  EXPECT_NEAR(animator->GetFloat("Speed"), 4.0f * (1.0f - std::exp(-1.0f)), 1e-4f);
  // With no damping time the value jumps to the target; the exponent's division by zero must not
  // come into play.
  animator->SetFloat("Speed", 3.0f, 0.0f, 0.02f);
  EXPECT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 3.0f);
  EXPECT_EQ(Animator::StringToHash("Forward"), Animator::StringToHash(std::string("Forward")));
  EXPECT_NE(Animator::StringToHash("Forward"), Animator::StringToHash("forward"));
}

TEST_F(AnimatorTest, BoolsChangeTheStateAndNormalisedTimeGrowsWithTheStateLength) {
  EXPECT_FALSE(animator->IsInitialized());
  Tick(3, 0.1f);
  EXPECT_TRUE(animator->IsInitialized());
  AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  // Three frames of 0.1 s in a state 2 s long give 0.15.
  EXPECT_NEAR(info.normalizedTime, 0.3f / 2.0f, 1e-5f);

  animator->SetBool("Moving", true);
  // The frame that changes state adds no time to the new one: the next frame alone accounts for
  // the 0.2 checked below.
  Tick(0.1f);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Walk"));
  animator->SetSpeed(2.0f);
  Tick(0.1f);
  EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 0.2f, 1e-5f) << "length 1, twice the speed";

  // At double speed each frame adds 0.2, so Walk goes from 0.2 to 0.4, short of its exit time, and
  // then to 0.6, which lets it leave.
  animator->SetBool("Moving", false);
  Tick(0.1f);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Walk")) << "its exit time 0.5 has not come";
  Tick(0.1f);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_THROW((void)animator->GetCurrentStateInfo(1), ArgumentOutOfRangeException);
}

TEST_F(AnimatorTest, RootMotionMovesByForwardTimesSpeedOrGoesToTheMoveNotice) {
  animator->SetBool("Moving", true);
  animator->SetApplyRootMotion(true);
  Tick(0.1f);  // to Walk
  animator->SetFloat("Forward", 0.5f);
  animator->SetSpeed(1.5f);
  // Taken after the frame that entered Walk, so the difference below covers exactly one frame: 2 x
  // 0.5 x 1.5 x 0.1 = 0.15.
  const Vector3 before = animator->Transform()->Position();
  Tick(0.1f);
  EXPECT_NEAR(animator->DeltaPosition().z, 2.0f * 0.5f * 1.5f * 0.1f, 1e-5f);
  EXPECT_NEAR(animator->Transform()->Position().z - before.z, animator->DeltaPosition().z, 1e-6f);

  // From here the delta is still worked out, 0.15 as before, but the animator no longer adds it to
  // the transform. A receiver that ignores the notice leaves the hero standing.
  auto* taker = animator->SceneObject()->AddComponent<MoveTaker>();
  const Vector3 held = animator->Transform()->Position();
  Tick(0.1f);
  ASSERT_EQ(taker->deltas.size(), 1u);
  EXPECT_NEAR(taker->deltas[0].z, 0.15f, 1e-5f);
  EXPECT_EQ(animator->Transform()->Position(), held) << "the notice's receiver takes the motion";
}

}  // namespace
