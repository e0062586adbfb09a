#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "samples/game/PawnlingCharacter.h"
#include "samples/game/PawnlingLevel.h"
#include "samples/game/PawnlingUserControl.h"
#include "samples/testing/SampleSceneTest.h"

namespace Arbelt::Pawnling {
namespace {

using VornEngine::KeyCode;
using VornEngine::SceneObject;
using VornEngine::Vector3;

// One character standing on a box, moving on its own (as the game switches it on).
class PawnlingOnABoxTest : public Tavrin::Samples::Testing::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    SceneObject* ground = SceneObject::Create("Ground");
    ground->Transform()->SetPosition({0, -0.5f, 0});
    ground->Transform()->SetLocalScale({40, 1, 40});
    ground->AddComponent<VornEngine::BoxCollider>();
    pawnling = BuildPawnling("Pawnling", {0, 0, 0});
    pawnling->Transform()->SetRotation(VornEngine::Quaternion::identity);
    character = pawnling->GetComponent<PawnlingCharacter>();
    character->SetMovementEnabled(true);
    control = pawnling->GetComponent<PawnlingUserControl>();
    body = pawnling->GetComponent<VornEngine::Rigidbody>();
    Advance(10);
  }

  // A box collider of the size centred at the position.
  static VornEngine::BoxCollider* AddBox(const char* name, const Vector3& centre, const Vector3& size) {
    SceneObject* box = SceneObject::Create(name);
    box->Transform()->SetPosition(centre);
    box->Transform()->SetLocalScale(size);
    return box->AddComponent<VornEngine::BoxCollider>();
  }
  float Height() const { return pawnling->Transform()->Position().y; }
  bool InState(const char* state) const {
    return pawnling->GetComponent<VornEngine::Animator>()->GetCurrentStateInfo(0).IsName(state);
  }

  SceneObject* pawnling = nullptr;
  PawnlingCharacter* character = nullptr;
  PawnlingUserControl* control = nullptr;
  VornEngine::Rigidbody* body = nullptr;
};

TEST_F(PawnlingOnABoxTest, StandsOnTheBoxGroundedInTheGroundedState) {
  EXPECT_TRUE(character->IsGrounded());
  EXPECT_TRUE(InState("Grounded"));
  EXPECT_NEAR(Height(), 0, 0.05f);
  EXPECT_FALSE(character->IsCrouching());
}

// The turn multiplies radians by degrees per second, applied as degrees: the level is tuned to that mix.
TEST_F(PawnlingOnABoxTest, AMoveIsNormalisedAboveLengthOneAndTurnsByRadiansTimesDegreesPerSecond) {
  struct Case {
    Vector3 move;
    float forward;
    float turn;
  };
  const Case cases[] = {
      {{0, 0, 2}, 1, 0},
      {{0, 0, 1e-6f}, 1e-6f, 0},
      {{3, 0, 4}, 0.8f, std::atan2(0.6f, 0.8f)},
      {{0.3f, 0, 0.4f}, 0.4f, std::atan2(0.3f, 0.4f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move.z);
    pawnling->Transform()->SetRotation(VornEngine::Quaternion::identity);
    character->Move(c.move, false, false);
    EXPECT_NEAR(character->ForwardAmount(), c.forward, 1e-7f);
    EXPECT_NEAR(character->TurnAmount(), c.turn, 1e-6f);
    const float turnSpeed = VornEngine::Mathf::Lerp(180, 360, c.forward);
    const float degrees = c.turn * turnSpeed * VornEngine::Time::FrameDuration();
    EXPECT_NEAR(pawnling->Transform()->EulerAngles().y, degrees, 1e-3f);
  }
}

TEST_F(PawnlingOnABoxTest, SpaceJumpsOnlyFromTheGroundedStateAndTheRequestIsNeverKept) {
  control->HandleInput = true;
  Input().TapKey(KeyCode::Space);
  Advance(6);
  EXPECT_GT(Height(), 1.0f);
  ASSERT_TRUE(TickUntil([&] { return character->IsGrounded() && InState("Grounded"); }, 200, kFrame));
  Advance(10);
  EXPECT_NEAR(Height(), 0, 0.05f) << "jumped again without a press";

  // From high up: airborne, so a press is ignored, and landing does not take it up later.
  pawnling->Transform()->SetPosition({0, 6, 0});
  ASSERT_TRUE(TickUntil([&] { return InState("Airborne"); }, 30, kFrame));
  Input().TapKey(KeyCode::Space);
  ASSERT_TRUE(TickUntil([&] { return character->IsGrounded() && InState("Grounded"); }, 200, kFrame));
  Advance(15);
  EXPECT_NEAR(Height(), 0, 0.05f);
}

TEST_F(PawnlingOnABoxTest, TheGroundRayIsShortAfterAJumpAndWhileRisingAndTheSavedLengthWhileFalling) {
  character->Move({}, false, true);
  EXPECT_FLOAT_EQ(character->m_GroundCheckDistance, 0.1f);
  Advance(1);
  ASSERT_GT(body->Velocity().y, 0);
  EXPECT_FLOAT_EQ(character->m_GroundCheckDistance, 0.01f);
  ASSERT_TRUE(TickUntil([&] { return body->Velocity().y < 0; }, 100, kFrame));
  Advance(1);
  EXPECT_FLOAT_EQ(character->m_GroundCheckDistance, 0.3f);
}

// The ground ray is one line under the middle of the capsule: over a crack it misses while the capsule still rests
// on both sides, so the character is airborne for a step at rest, and finds its ground again on the next.
TEST_F(PawnlingOnABoxTest, WalkingOverACrackNarrowerThanTheCapsuleKeepsItsPace) {
  SceneObject* ground = FindObject("Ground");
  ground->Transform()->SetPosition({0, -0.5f, -10});
  ground->Transform()->SetLocalScale({40, 1, 20});
  AddBox("Beyond", {0, -0.5f, 10.1f}, {40, 1, 20});
  pawnling->Transform()->SetPosition({0, 0, -2});
  control->HandleInput = true;
  Input().PressKey(KeyCode::UpArrow);
  ASSERT_TRUE(TickUntil([&] { return pawnling->Transform()->Position().z > 3.0f; }, 120, kFrame))
      << "stopped at z " << pawnling->Transform()->Position().z;
  Input().ReleaseKey(KeyCode::UpArrow);
  EXPECT_TRUE(character->IsGrounded());
  EXPECT_NEAR(Height(), 0, 0.05f);
}

// A trigger is no floor: a character falling through one (the ferry's passenger volume, the goal) finds its
// ground on the box under it, never on the trigger's top, where it could jump again in the air.
TEST_F(PawnlingOnABoxTest, ItFallsThroughATriggerAndIsGroundedOnlyOnTheBoxUnderIt) {
  AddBox("Volume", {0, 0.72f, 0}, {3, 1.4f, 3})->SetIsTrigger(true);
  pawnling->Transform()->SetPosition({0, 2, 0});
  float groundedHighest = -1;
  for (int frame = 0; frame < 60; ++frame) {
    Advance(1);
    if (character->IsGrounded()) groundedHighest = std::max(groundedHighest, Height());
  }
  EXPECT_LT(groundedHighest, 0.3f) << "stood on the trigger";
  EXPECT_TRUE(character->IsGrounded());
  EXPECT_NEAR(Height(), 0, 0.05f);
}

TEST_F(PawnlingOnABoxTest, ALowCeilingMakesItCrouchAndItStandsUpOnceTheCeilingIsGone) {
  SceneObject* ceiling = AddBox("Ceiling", {0, 2.15f, 0}, {3, 0.1f, 3})->SceneObject();
  Advance(2);
  EXPECT_TRUE(character->IsCrouching());
  ceiling->Transform()->SetPosition({20, 2.15f, 0});
  Advance(2);
  EXPECT_FALSE(character->IsCrouching());
}

TEST_F(PawnlingOnABoxTest, LeftShiftHalvesTheMove) {
  control->HandleInput = true;
  for (const bool walk : {false, true}) {
    SCOPED_TRACE(walk);
    if (walk) Input().PressKey(KeyCode::LeftShift);
    Input().PressKey(KeyCode::UpArrow);
    Advance(20);
    EXPECT_NEAR(control->LastMove().Magnitude(), walk ? 0.5f : 1.0f, 1e-5f);
    Input().ReleaseKey(KeyCode::UpArrow);
    Input().ReleaseKey(KeyCode::LeftShift);
    Advance(20);
  }
}

TEST_F(PawnlingOnABoxTest, RootMotionMovesTheBodyAlongTheGroundInXAndZ) {
  pawnling->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 45, 0));
  control->HandleInput = true;
  const Vector3 start = pawnling->Transform()->Position();
  Input().PressKey(KeyCode::UpArrow);
  Advance(20);
  const Vector3 end = pawnling->Transform()->Position();
  EXPECT_GT(end.x - start.x, 0.1f);
  EXPECT_GT(end.z - start.z, 0.5f);
  EXPECT_NEAR(end.y, start.y, 0.05f);
  EXPECT_GT(body->Velocity().z, 0.5f);
}

}  // namespace
}  // namespace Arbelt::Pawnling
