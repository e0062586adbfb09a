// Trigger notices: enter once, silence while inside, exit once, and exits of disabled or destroyed colliders.

#include <gmock/gmock.h>

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/IPhysicsCallbacks.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

namespace PhysicsTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps every notice in order of arrival as "enter" or "exit" plus the other object's name, so a
// test can compare the whole history, repeats included. One sits on each side of the overlap,
// since both objects are to be told.
class TriggerLog : public ScriptBehaviour, public IPhysicsCallbacks {
 public:
  std::vector<std::string> heard;
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.SceneObject()->Name()); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.SceneObject()->Name()); }
};

class TriggerTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // The type is registered before the first AddComponent that creates it.
    RegisterComponentType<TriggerLog, ScriptBehaviour>({.fullName = "Tests.TriggerLog"});
    auto* goal = AddCollider<BoxCollider>("goal");
    goal->SetIsTrigger(true);
    goalLog = goal->SceneObject()->AddComponent<TriggerLog>();
    ball = AddCollider<SphereCollider>("ball");
    ball->Transform()->SetPosition({-3, 0, 0});
    auto* body = ball->SceneObject()->AddComponent<Rigidbody>();
    // Gravity would move the ball during ticks; without it the ball stays where a test puts it.
    body->SetUseGravity(false);
    ballLog = ball->SceneObject()->AddComponent<TriggerLog>();
  }
  TriggerLog* goalLog = nullptr;
  TriggerLog* ballLog = nullptr;
  SphereCollider* ball = nullptr;
};

TEST_F(TriggerTest, EnterOnceStaySilentInsideThenExitOnce) {
  Tick();
  EXPECT_THAT(goalLog->heard, IsEmpty());
  ball->Transform()->SetPosition({0.2f, 0, 0});
  Tick();
  // The second tick runs with the overlap unchanged and must add no notice.
  Tick();
  EXPECT_THAT(goalLog->heard, ElementsAre("enter ball"));
  EXPECT_THAT(ballLog->heard, ElementsAre("enter goal"));
  ball->Transform()->SetPosition({3, 0, 0});
  Tick();
  Tick();
  EXPECT_THAT(goalLog->heard, ElementsAre("enter ball", "exit ball"));
  EXPECT_THAT(ballLog->heard, ElementsAre("enter goal", "exit goal"));
}

TEST_F(TriggerTest, ADisabledOrDestroyedColliderEndsItsOverlapWithAnExit) {
  ball->Transform()->SetPosition({0, 0, 0});
  Tick();
  ball->SetEnabled(false);
  // No tick runs between the disabling and this check: the exit has to arrive within SetEnabled
  // itself.
  EXPECT_THAT(goalLog->heard, ElementsAre("enter ball", "exit ball"));
  ball->SetEnabled(true);
  // Enabling the ball inside the goal counts as a new overlap, so this tick brings a second enter.
  Tick();
  // The exit must arrive during the destruction, while the ball's name can still be read.
  // Afterwards ball and ballLog dangle, so only goalLog is used.
  Object::DestroyImmediate(ball->SceneObject());
  EXPECT_THAT(goalLog->heard, ElementsAre("enter ball", "exit ball", "enter ball", "exit ball"));
  // A later tick must not report the same exit again.
  Tick();
  EXPECT_EQ(goalLog->heard.size(), 4u);
}

// The ball is placed well inside the goal, where a solid contact would push it out; its position
// must stay exactly as set.
TEST_F(TriggerTest, TriggersTakeNoPartInContacts) {
  ball->Transform()->SetPosition({0.2f, 0, 0});
  Tick();
  EXPECT_EQ(ball->Transform()->Position(), Vector3(0.2f, 0, 0));
}

}  // namespace
}  // namespace PhysicsTesting
