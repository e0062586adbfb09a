// Rigid-body motion on the fixed step: falling, resting on colliders, frozen and kinematic bodies, bad values.

#include <cmath>

#include "platform/engine/LogType.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/tests/PhysicsTestSupport.h"

namespace PhysicsTesting {
namespace {

// A capsule body (height 2, radius 0.5) whose lowest point starts at the given height.
Rigidbody* CapsuleBody(float lowest) {
  // The centre is one unit above the lowest point, half the height, so tests subtract 1 from the
  // body's y to get the height of its foot.
  auto* capsule = AddCollider<CapsuleCollider>("player");
  capsule->Transform()->SetPosition({0, lowest + 1.0f, 0});
  return capsule->SceneObject()->AddComponent<Rigidbody>();
}

// A ground box whose top is at y = 0.
BoxCollider* Ground() {
  // The box is 1 high and centred at -0.5, which puts the top at zero.
  auto* ground = AddCollider<BoxCollider>("ground");
  ground->SetSize({20, 1, 20});
  ground->Transform()->SetPosition({0, -0.5f, 0});
  return ground;
}

TEST_F(PhysicsTest, ACapsuleDroppedOnABoxOrAMeshComesToRestOnItsTop) {
  for (bool mesh : {false, true}) {
    SCOPED_TRACE(mesh ? "mesh ground" : "box ground");
    SceneObject* ground = nullptr;
    if (mesh) {
      auto* collider = AddCollider<MeshCollider>("ground");
      // A cube reaching 10 each way, centred at y = -10, has its top at y = 0 too, so both kinds
      // of ground share the same expectations.
      collider->SetSharedMesh(MakeCubeMesh(10.0f));
      collider->Transform()->SetPosition({0, -10, 0});
      ground = collider->SceneObject();
    } else {
      ground = Ground()->SceneObject();
    }
    // Falling 2 units takes about 0.64 s, and 60 ticks of 1/30 s are 2 s, which leaves time to
    // settle. The second 60 ticks check that the body neither sinks nor creeps up afterwards.
    Rigidbody* body = CapsuleBody(2.0f);
    Tick(60, 1.0f / 30.0f);
    EXPECT_NEAR(body->Transform()->Position().y - 1.0f, 0.0f, 0.01f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 0.25f);
    Tick(60, 1.0f / 30.0f);
    EXPECT_NEAR(body->Transform()->Position().y - 1.0f, 0.0f, 0.01f);
    // Both objects must go before the next pass, or its capsule would meet the ones left from this
    // pass.
    Object::DestroyImmediate(body->SceneObject());
    Object::DestroyImmediate(ground);
  }
}

TEST_F(PhysicsTest, AnUpwardVelocityRisesAndFallsBackByTheStepsKinematics) {
  Rigidbody* body = CapsuleBody(10.0f);
  body->SetVelocity({0, 5, 0});
  // The step equals the frame time given to Tick, so 25 ticks are 25 steps.
  Time::SetFixedStep(0.02f);
  Tick(25, 0.02f);  // one step a frame: y grows by the sum of v_k * dt, v_k = 5 - 9.81 * dt * k
  const float dt = 0.02f;
  double expected = 11.0;
  double v = 5.0;
  for (int k = 0; k < 25; ++k) {
    // Velocity changes before position, as in the simulation. The other order would end 25 * 9.81
    // * 0.02 * 0.02 = 0.098 higher, far outside the 1e-3 tolerance.
    v -= 9.81 * dt;
    expected += v * dt;
  }
  EXPECT_NEAR(body->Transform()->Position().y, expected, 1e-3);
  EXPECT_NEAR(body->Velocity().y, v, 1e-3);
  // After 65 steps in all the body is near y = 9.1, below its start at 11.
  Tick(40, 0.02f);
  EXPECT_LT(body->Transform()->Position().y, 11.0f);
}

TEST_F(PhysicsTest, FrozenRotationStaysAndKinematicBodiesDoNotFall) {
  Rigidbody* frozen = CapsuleBody(5.0f);
  // Freezes rotation as a whole, while the second body freezes only the y axis; both are given a
  // spin about y, so both must stay unturned.
  frozen->SetFreezeRotation(true);
  frozen->SetAngularVelocity({0, 3, 0});
  Rigidbody* axis = AddCollider<SphereCollider>("axis")->SceneObject()->AddComponent<Rigidbody>();
  axis->SetConstraints(RigidbodyConstraints::FreezeRotationY);
  // Without gravity this body stays at the origin, so only its spin is in question.
  axis->SetUseGravity(false);
  axis->SetAngularVelocity({0, 3, 0});
  Rigidbody* kinematic = AddCollider<SphereCollider>("kinematic")->SceneObject()->AddComponent<Rigidbody>();
  kinematic->Transform()->SetPosition({5, 5, 0});
  kinematic->SetIsKinematic(true);
  Tick(10, 1.0f / 30.0f);
  EXPECT_EQ(frozen->Transform()->Rotation(), Quaternion::identity);
  EXPECT_EQ(axis->Transform()->Rotation(), Quaternion::identity);
  EXPECT_EQ(kinematic->Transform()->Position(), Vector3(5, 5, 0));
  // The capsule's centre began at y = 6: freezing rotation must not stop it from falling.
  EXPECT_LT(frozen->Transform()->Position().y, 6.0f);
}

TEST_F(PhysicsTest, ForcesAccelerateByModeAndAKinematicBodyPushesADynamicOne) {
  // With no gravity, the velocities checked come from the forces alone.
  Physics::SetGravity(Vector3::zero);
  Rigidbody* body = AddCollider<SphereCollider>("ball")->SceneObject()->AddComponent<Rigidbody>();
  body->SetMass(2.0f);
  // An impulse is divided by the mass, 4 / 2 = 2, while a velocity change ignores the mass. Both
  // are added before one tick, so they must build up and not replace each other.
  body->AddForce({4, 0, 0}, ForceMode::Impulse);        // +2 m/s
  body->AddForce({0, 1, 0}, ForceMode::VelocityChange);  // +1 m/s
  Tick(0.02f);
  EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-5f);
  body->SetVelocity(Vector3::zero);
  body->Transform()->SetPosition({10, 0, 0});
  // 100 / 2 = 50, times the 0.02 s step, gives a velocity of 1.
  body->AddForce({0, 0, 100}, ForceMode::Force);  // 50 m/s^2 for one step
  Tick(0.02f);
  EXPECT_NEAR(body->Velocity().z, 1.0f, 1e-4f);

  // Clears the velocity left from the force, so that the wall alone moves the ball.
  body->SetVelocity(Vector3::zero);
  body->Transform()->SetPosition({0, 0, 0});
  auto* wall = AddCollider<BoxCollider>("wall");
  wall->SceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
  wall->Transform()->SetPosition({-1.2f, 0, 0});
  // The wall's face is at -1.2 + 0.5 = -0.7 and the ball's side at -0.5, so this step has no
  // contact. After the move the face is at -0.3, and the ball must shift by the 0.2 overlap.
  Tick(0.02f);
  wall->Transform()->SetPosition({-0.8f, 0, 0});  // its face now 0.2 into the ball
  Tick(0.02f);
  EXPECT_NEAR(body->Transform()->Position().x, 0.2f, 0.01f);
}

TEST_F(PhysicsTest, ANonFiniteStepStopsTheBodyAndWarnsOnce) {
  Rigidbody* body = CapsuleBody(3.0f);
  // The zero mass is what makes the step non-finite once a force is added.
  body->SetMass(0.0f);
  body->AddForce({1, 0, 0});
  Tick(0.02f);
  // A second force repeats the bad step, so the single warning counted at the end covers two of
  // them.
  body->AddForce({1, 0, 0});
  Tick(0.02f);
  const Vector3 position = body->Transform()->Position();
  EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
  // Exactly the starting centre, 3 + 1 = 4: neither the force nor gravity has moved the body.
  EXPECT_EQ(position, Vector3(0, 4, 0));
  EXPECT_EQ(body->Velocity(), Vector3::zero);
  EXPECT_EQ(TakeAllLogs(LogType::Warning), 1);
}

TEST_F(PhysicsTest, TheSameScriptedRunGivesTheSamePositionsBitForBit) {
  // Builds the whole scene itself and returns the position after each tick, so it can be played
  // again after a restart.
  auto run = [&] {
    Ground();
    Rigidbody* body = CapsuleBody(1.0f);
    body->SetVelocity({1.5f, 3.0f, -0.5f});
    body->SetAngularVelocity({0.3f, 0.2f, 0.1f});
    std::vector<Vector3> positions;
    for (int i = 0; i < 40; ++i) {
      // The push varies from tick to tick but depends only on i, so both runs get the same input.
      body->AddForce({std::sin(static_cast<float>(i)), 0, 0});
      Tick(1.0f / 30.0f);
      positions.push_back(body->Transform()->Position());
    }
    return positions;
  };
  const std::vector<Vector3> first = run();
  // The engine and the physics settings are both reset, so nothing from the first run carries into
  // the second.
  RestartEngine();
  Physics::ResetForTests();
  const std::vector<Vector3> second = run();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Components are compared exactly, without a tolerance, so even a difference in the last digit
    // fails.
    EXPECT_EQ(first[i].x, second[i].x);
    EXPECT_EQ(first[i].y, second[i].y);
    EXPECT_EQ(first[i].z, second[i].z);
  }
}

}  // namespace
}  // namespace PhysicsTesting
