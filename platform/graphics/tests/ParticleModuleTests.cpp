// The particle stand-in's modules are values holding their settings: a copy owns its curves, a system takes a
// detached module whole, and the reference lists (influences, sub-emitters, sprites) skip what is gone.
#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

using ParticleModuleTest = Tavrin::Testing::EngineTest;

// MinMaxCurve and MinMaxGradient hold their curves and gradients by pointer, so two questions are
// asked of each copy. The pointers must differ, which shows ownership, while == must still hold,
// which shows that it compares the content behind the pointers and not the addresses.
TEST_F(ParticleModuleTest, ACopiedValueOwnsItsCurvesAndGradients) {
  MinMaxCurve curve;
  curve.curveMax->SetKeys({Keyframe{0, 1}});
  MinMaxCurve copy = curve;
  // Must hold before the next edit means anything: with a shared curve, emptying the copy would
  // empty the source too.
  ASSERT_NE(copy.curveMax, curve.curveMax);
  EXPECT_EQ(copy, curve);
  // The copy goes from one key to none. The source keeps its one key, and the two values stop
  // being equal.
  copy.curveMax->SetKeys({});
  EXPECT_EQ(curve.curveMax->keys().size(), 1u);
  EXPECT_NE(copy, curve);

  MinMaxGradient gradient;
  gradient.gradient->mode = GradientMode::Fixed;
  // Built first and assigned on the next line, so that the assignment operator runs here and not
  // the copy constructor used above for the curve.
  MinMaxGradient assigned;
  assigned = gradient;
  EXPECT_NE(assigned.gradient, gradient.gradient);
  EXPECT_EQ(assigned, gradient);
  // A value made with a null curve gets a default one of its own.
  MinMaxCurve nulled;
  // The null is put in after construction, so it falls to the copy constructor on the next line to
  // supply a curve.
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
  // Emission() gives access to the module inside the system, so this one assignment must carry the
  // flag, the rate with its curve and both bursts.
  system->Emission() = emission;
  // Changes the detached module after the hand-over. The system's curve must still have no keys,
  // which shows that the deep copy of a curve also works when it is nested in a module.
  emission.rateOverTime.curve->SetKeys({Keyframe{}});
  EXPECT_TRUE(system->Emission().enabled);
  EXPECT_EQ(system->Emission().rateOverTime.constant, 12);
  EXPECT_TRUE(system->Emission().rateOverTime.curve->keys().empty());
  EXPECT_EQ(system->Emission().BurstCount(), 2);

  // The collision planes stay slots of the module.
  auto* floor = SceneObject::Create("Floor");
  // Setting slot 1 of an empty list makes the count 2 and leaves slot 0 empty. Cutting the count
  // to 1 then drops the floor's slot, so the slot that remains reads as null.
  system->Collision().SetPlane(1, floor->Transform());
  EXPECT_EQ(system->Collision().MaxPlaneCount(), 2);
  system->Collision().SetPlaneCount(1);
  EXPECT_EQ(system->Collision().MaxPlaneCount(), 1);
  EXPECT_EQ(system->Collision().GetPlane(0), nullptr);
}

TEST_F(ParticleModuleTest, AnInfluenceThatIsGoneIsNotAdded) {
  auto* live = SceneObject::Create("Wind")->AddComponent<ParticleSystemForceField>();
  auto* gone = SceneObject::Create("Old wind")->AddComponent<ParticleSystemForceField>();
  // The variable keeps its non-null address after this, so adding it tests something other than
  // the plain nullptr below.
  Object::DestroyImmediate(gone);
  ParticleSystem::ExternalForcesModule forces;
  forces.AddInfluence(live);
  forces.AddInfluence(gone);
  forces.AddInfluence(nullptr);
  ASSERT_EQ(forces.InfluenceCount(), 1);
  EXPECT_EQ(forces.GetInfluence(0), live);
  // One past the end reads as null and does not throw.
  EXPECT_EQ(forces.GetInfluence(1), nullptr);
  forces.RemoveAllInfluences();
  EXPECT_EQ(forces.InfluenceCount(), 0);
}

TEST_F(ParticleModuleTest, SubEmittersAndSpritesThatAreGoneAreNotAdded) {
  auto* child = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
  auto* gone = SceneObject::Create("Old sparks")->AddComponent<ParticleSystem>();
  Object::DestroyImmediate(gone);
  ParticleSystem::SubEmittersModule subEmitters;
  // The two entries to be skipped come first, so the live one must land at index 0 with no gaps
  // before it.
  subEmitters.AddSubEmitter(gone, ParticleSystemSubEmitterType::Birth, ParticleSystemSubEmitterProperties::InheritColor,
                            1);
  subEmitters.AddSubEmitter(nullptr, ParticleSystemSubEmitterType::Birth,
                            ParticleSystemSubEmitterProperties::InheritColor, 1);
  subEmitters.AddSubEmitter(child, ParticleSystemSubEmitterType::Death,
                            ParticleSystemSubEmitterProperties::InheritEverything, 0.5f);
  ASSERT_EQ(subEmitters.SubEmittersCount(), 1);
  EXPECT_EQ(subEmitters.GetSubEmitterSystem(0), child);
  EXPECT_EQ(subEmitters.GetSubEmitterType(0), ParticleSystemSubEmitterType::Death);
  EXPECT_EQ(subEmitters.GetSubEmitterProperties(0), ParticleSystemSubEmitterProperties::InheritEverything);
  EXPECT_EQ(subEmitters.GetSubEmitterEmitProbability(0), 0.5f);
  EXPECT_EQ(subEmitters.GetSubEmitterSystem(1), nullptr);
  // Past the end the getters differ: the system reads as null, but the type has no value for
  // "none" and throws.
  EXPECT_THROW(subEmitters.GetSubEmitterType(1), ArgumentOutOfRangeException);
  // A system destroyed after it was added reads as none.
  Object::DestroyImmediate(child->SceneObject());
  EXPECT_EQ(subEmitters.GetSubEmitterSystem(0), nullptr);

  auto* texture = Texture2D::Create(4, 4);
  auto* sprite = Sprite::Create(texture, Rect{0, 0, 4, 4}, Vector2{});
  auto* deadSprite = Sprite::Create(texture, Rect{0, 0, 4, 4}, Vector2{});
  Object::DestroyImmediate(deadSprite);
  ParticleSystem::TextureSheetAnimationModule sheet;
  // With the dead sprite first and the null last, a skipped entry on either side of the live one
  // would show in the count or at index 0.
  sheet.AddSprite(deadSprite);
  sheet.AddSprite(sprite);
  sheet.AddSprite(nullptr);
  ASSERT_EQ(sheet.SpriteCount(), 1);
  EXPECT_EQ(sheet.GetSprite(0), sprite);
  Object::DestroyImmediate(sprite);
  Object::DestroyImmediate(texture);
}

TEST_F(ParticleModuleTest, ASystemKeepsItsTimeSeedAndEveryModule) {
  auto* system = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
  EXPECT_EQ(system->RandomSeed(), 0u);
  system->SetTime(2.5f);
  // The largest unsigned 32-bit value would not survive a detour through a float, which rounds it
  // up to 4294967296.
  system->SetRandomSeed(0xFFFFFFFFu);
  // Turned on after the seed was set: the explicit seed must still read back unchanged.
  system->SetUseAutoRandomSeed(true);
  EXPECT_EQ(system->Time(), 2.5f);
  EXPECT_EQ(system->RandomSeed(), 0xFFFFFFFFu);
  EXPECT_TRUE(system->UseAutoRandomSeed());
  ParticleSystem::MainModule main;
  main.duration = 5;
  main.startColor.color = Color{1, 0, 0, 1};
  system->Main() = main;
  main.duration = 1;
  EXPECT_EQ(system->Main().duration, 5);
  EXPECT_EQ(system->Main().startColor.color, (Color{1, 0, 0, 1}));
  // Written through the accessor and read by a second call, so Trigger() must hand out the stored
  // module and not a temporary copy.
  system->Trigger().exit = ParticleSystemOverlapAction::Kill;
  EXPECT_FALSE(system->Trigger() == ParticleSystem::TriggerModule{});
}

}  // namespace
}  // namespace VornEngine
