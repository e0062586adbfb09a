// Fixed joints: holding a body to a moving kinematic body, breaking under load, and never breaking at infinity.

#include <gmock/gmock.h>

#include <limits>

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/IPhysicsCallbacks.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

namespace PhysicsTesting {
namespace {

class BreakLog : public ScriptBehaviour, public IPhysicsCallbacks {
 public:
  std::vector<float> forces;
  void OnJointBreak(float force) override { forces.push_back(force); }
};

class FixedJointTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    RegisterComponentType<BreakLog, ScriptBehaviour>({.fullName = "Tests.BreakLog"});
    SceneObject* holder = SceneObject::Create("holder");
    anchor = holder->AddComponent<Rigidbody>();
    anchor->SetIsKinematic(true);
    holder->Transform()->SetPosition({0, 5, 0});
    SceneObject* lamp = SceneObject::Create("lamp");
    lamp->Transform()->SetPosition({0, 4, 0});
    joint = lamp->AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor);
    body = lamp->GetComponent<Rigidbody>();
    log = lamp->AddComponent<BreakLog>();
  }
  Rigidbody* anchor = nullptr;
  Rigidbody* body = nullptr;
  FixedJoint* joint = nullptr;
  BreakLog* log = nullptr;
};

TEST_F(FixedJointTest, ABodyHangsFixedToAMovingKinematicBodyAndAnInfiniteBreakForceNeverParts) {
  ASSERT_EQ(joint->BreakForce(), std::numeric_limits<float>::infinity());
  Tick(0.02f);  // the joint takes the placement it holds
  for (int i = 1; i <= 30; ++i) {
    anchor->Transform()->SetPosition({0.1f * static_cast<float>(i), 5, 0});
    Tick(0.02f);
    EXPECT_NEAR(Vector3::Distance(body->Transform()->Position(), {0.1f * static_cast<float>(i), 4, 0}), 0.0f, 1e-4f);
  }
  EXPECT_THAT(log->forces, ::testing::IsEmpty());
  EXPECT_TRUE(Ref<FixedJoint>(joint));
}

// The placement is the one the two had when joined, not at the next step: a platform that moves in the same frame
// (its animator runs after the components' updates) takes the body along from where it was joined.
TEST_F(FixedJointTest, TheBodyIsHeldWhereItWasWhenJoinedEvenIfTheConnectedBodyMovesBeforeTheNextStep) {
  anchor->Transform()->SetPosition({1, 5, 0});
  Tick(0.02f);
  EXPECT_NEAR(Vector3::Distance(body->Transform()->Position(), {1, 4, 0}), 0.0f, 1e-4f);

  // Joined again elsewhere, it holds there.
  body->Transform()->SetPosition({3, 5, 0});
  joint->SetConnectedBody(anchor);
  anchor->Transform()->SetPosition({2, 5, 0});
  Tick(0.02f);
  EXPECT_NEAR(Vector3::Distance(body->Transform()->Position(), {4, 5, 0}), 0.0f, 1e-4f);
}

TEST_F(FixedJointTest, ATinyBreakForcePartsOnTheFirstLoadedStepWithTheNotice) {
  joint->SetBreakForce(0.0001f);
  Ref<FixedJoint> held(joint);
  Tick(0.02f);
  ASSERT_EQ(log->forces.size(), 1u);
  EXPECT_NEAR(log->forces[0], 9.81f, 1e-3f) << "mass 1 held against gravity";
  EXPECT_FALSE(held);
  Tick(20, 0.02f);
  EXPECT_LT(body->Transform()->Position().y, 3.9f) << "falls once free";
  EXPECT_EQ(log->forces.size(), 1u);
}

}  // namespace
}  // namespace PhysicsTesting
