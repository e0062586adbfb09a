// The particle stand-in's modules are values holding their settings: a copy owns its curves, a system takes a
// detached module whole, and the reference lists skip what is gone.
#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

using ParticleModuleTest = Tavrin::Testing::EngineTest;

TEST_F(ParticleModuleTest, ACopiedValueOwnsItsCurvesAndGradients) {
  MinMaxCurve curve;
  curve.curveMax->SetKeys({Keyframe{0, 1}});
  MinMaxCurve copy = curve;
  ASSERT_NE(copy.curveMax, curve.curveMax);
  EXPECT_EQ(copy, curve);
  copy.curveMax->SetKeys({});
  EXPECT_EQ(curve.curveMax->keys().size(), 1u);
  EXPECT_NE(copy, curve);

  MinMaxGradient gradient;
  gradient.gradient->mode = GradientMode::Fixed;
  MinMaxGradient assigned;
  assigned = gradient;
  EXPECT_NE(assigned.gradient, gradient.gradient);
  EXPECT_EQ(assigned, gradient);
  // A value made with a null curve gets a default one of its own.
  MinMaxCurve nulled;
  nulled.curve = nullptr;
  EXPECT_NE(MinMaxCurve(nulled).curve, nullptr);
}

TEST_F(ParticleModuleTest, ASystemTakesADetachedModuleWhole) {
  auto* system = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
  ParticleSystem::EmissionModule emission;
  emission.enabled = true;
  emission.rateOverTime.constant = 12;
  ParticleBurst burst;
  burst.time = 1;
  emission.SetBursts({burst, burst});
  system->Emission() = emission;
  emission.rateOverTime.curve->SetKeys({Keyframe{}});
  EXPECT_TRUE(system->Emission().enabled);
  EXPECT_EQ(system->Emission().rateOverTime.constant, 12);
  EXPECT_TRUE(system->Emission().rateOverTime.curve->keys().empty());
  EXPECT_EQ(system->Emission().BurstCount(), 2);

  // The collision planes stay slots of the module.
  auto* floor = SceneObject::Create("Floor");
  system->Collision().SetPlane(1, floor->Transform());
  EXPECT_EQ(system->Collision().MaxPlaneCount(), 2);
  system->Collision().SetPlaneCount(1);
  EXPECT_EQ(system->Collision().MaxPlaneCount(), 1);
  EXPECT_EQ(system->Collision().GetPlane(0), nullptr);
}

TEST_F(ParticleModuleTest, AnInfluenceThatIsGoneIsNotAdded) {
  auto* live = SceneObject::Create("Wind")->AddComponent<ParticleSystemForceField>();
  auto* gone = SceneObject::Create("Old wind")->AddComponent<ParticleSystemForceField>();
  Object::DestroyImmediate(gone);
  ParticleSystem::ExternalForcesModule forces;
  forces.AddInfluence(live);
  forces.AddInfluence(gone);
  forces.AddInfluence(nullptr);
  ASSERT_EQ(forces.InfluenceCount(), 1);
  EXPECT_EQ(forces.GetInfluence(0), live);
  EXPECT_EQ(forces.GetInfluence(1), nullptr);
  forces.RemoveAllInfluences();
  EXPECT_EQ(forces.InfluenceCount(), 0);
}

}  // namespace
}  // namespace VornEngine
