/*
 * Runs PsAutoDestroy through two frames, once beside a particle system and once on an object
 * without one, and checks which of the two objects is gone.
 */
#include <gtest/gtest.h>

#include "core/PsAutoDestroy.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using PsAutoDestroyTest = Tavrin::Testing::EngineTest;

// The platform's particle systems never emit, so one is finished from its first frame.
TEST_F(PsAutoDestroyTest, AFinishedParticleSystemTakesItsObjectAwayAndNoSystemKeepsIt) {
  VornEngine::SceneObject* effect = VornEngine::SceneObject::Create("Effect");
  effect->AddComponent<VornEngine::ParticleSystem>();
  effect->AddComponent<PsAutoDestroy>();
  // A Ref reads false once its object has been destroyed; the raw pointer could not tell that
  // afterwards.
  VornEngine::Ref<VornEngine::SceneObject> finished(effect);
  VornEngine::SceneObject* plain = VornEngine::SceneObject::Create("Plain");
  plain->AddComponent<PsAutoDestroy>();
  VornEngine::Ref<VornEngine::SceneObject> kept(plain);
  Tick();
  Tick();
  EXPECT_FALSE(finished);
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace Arbelt::QvCommon
