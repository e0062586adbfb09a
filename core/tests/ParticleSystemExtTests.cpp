/*
 * Checks that the collider and plane counts of a particle system's modules are numbers of slots,
 * not of usable entries. Slots that were skipped or whose object has been destroyed still count
 * but read as null.
 */
#include "core/ParticleSystemExt.h"

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using ParticleSystemExtTest = Tavrin::Testing::EngineTest;
using VornEngine::SceneObject;

TEST_F(ParticleSystemExtTest, CountsEverySlotOfTheTriggerAndCollisionModulesEmptyOrGone) {
  auto* system = SceneObject::Create("Sparks")->AddComponent<VornEngine::ParticleSystem>();
  EXPECT_EQ(ParticleSystemExt::GetCollidersCount(system->Trigger()), 0);
  EXPECT_EQ(ParticleSystemExt::GetPlanesCount(system->Collision()), 0);

  auto* wall = SceneObject::Create("Wall")->AddComponent<VornEngine::BoxCollider>();
  SceneObject* floor = SceneObject::Create("Floor");
  SceneObject* ceiling = SceneObject::Create("Ceiling");
  // Setting slot 2 on an empty list stretches it to three slots, so the count is the highest slot
  // used plus one.
  system->Trigger().SetCollider(2, wall);  // slots 0 and 1 stay empty
  system->Collision().SetPlane(0, floor->Transform());
  system->Collision().SetPlane(1, ceiling->Transform());
  // DestroyImmediate takes effect at once, so no Tick is needed before the slot is read.
  VornEngine::Object::DestroyImmediate(ceiling);

  EXPECT_EQ(ParticleSystemExt::GetCollidersCount(system->Trigger()), 3);
  EXPECT_EQ(system->Trigger().GetCollider(0), nullptr);
  EXPECT_EQ(system->Trigger().GetCollider(2), wall);
  // Reading past the end gives null and does not throw, unlike writing to a negative slot below.
  EXPECT_EQ(system->Trigger().GetCollider(7), nullptr);
  EXPECT_EQ(ParticleSystemExt::GetPlanesCount(system->Collision()), 2);
  EXPECT_EQ(system->Collision().GetPlane(1), nullptr) << "destroyed";
  EXPECT_THROW(system->Collision().SetPlane(-1, floor->Transform()), VornEngine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Arbelt::QvCommon
