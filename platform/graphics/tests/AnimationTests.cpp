// The legacy player and its clips: binding curves by path, and playing, looping, holding and freezing a pose.

#include <gtest/gtest.h>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Light.h"
#include "platform/reflection/TypeOf.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;

// Two tests sample a clip straight into an object at a chosen time; the other two let a player do
// it while Tick runs engine frames. Curves come from Ramp and are straight lines, so an expected
// pose is simply time multiplied by slope. The fixture looks up the reflected Transform type after
// the base SetUp, and the tests hand it to SetCurve or FindFloatBinding to say which component a
// path belongs to.
class AnimationTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    transform = &Reflection::TypeOf(typeid(Transform));
  }
  // Both tangents facing the segment equal its slope, to / seconds, which makes the curve between
  // the keys a straight line: Ramp(2, 4) has slope 2 and reads 2 at time 1. The duration must not
  // be zero.
  static AnimationCurve Ramp(float seconds, float to) {
    AnimationCurve curve;
    curve.SetKeys({Keyframe{0, 0, 0, to / seconds}, Keyframe{seconds, to, to / seconds, 0}});
    return curve;
  }
  const Reflection::TypeInfo* transform = nullptr;
};

TEST_F(AnimationTest, AClipBindsCurvesByPathAndUnbindingACompoundPathUnbindsItsParts) {
  auto* clip = DataAsset::Create<AnimationClip>();
  const AnimationCurve ramp = Ramp(2, 4);
  clip->SetCurve("", *transform, "m_LocalPosition.x", &ramp);
  clip->SetCurve("", *transform, "m_LocalPosition.y", &ramp);
  clip->SetCurve("", Reflection::TypeOf(typeid(Light)), "m_Enabled", &ramp);
  EXPECT_FALSE(clip->Empty());
  EXPECT_EQ(clip->Length(), 2.0f);
  EXPECT_THROW(clip->SetCurve("Child", *transform, "m_LocalPosition.z", &ramp), ArgumentException);

  SceneObject* object = SceneObject::Create("Target");
  auto* light = object->AddComponent<Light>();
  clip->SampleInto(*object, 1);
  EXPECT_FLOAT_EQ(object->Transform()->LocalPosition().x, 2);
  EXPECT_FLOAT_EQ(object->Transform()->LocalPosition().y, 2);

  // A null curve unbinds. Naming the whole vector drops the x and y bindings made one by one
  // above, while the light's binding stays.
  clip->SetCurve("", *transform, "m_LocalPosition", nullptr);
  // Position and light are set away from what the first sample left, so the next sample shows
  // which bindings still write.
  object->Transform()->SetLocalPosition({0, 0, 0});
  light->SetEnabled(false);
  clip->SampleInto(*object, 1);
  EXPECT_EQ(object->Transform()->LocalPosition(), Vector3(0, 0, 0));
  // The ramp reads 2 at time 1, and a non-zero value switches the bool on.
  EXPECT_TRUE(light->Enabled());
  clip->SetCurve("", Reflection::TypeOf(typeid(Light)), "m_Enabled", nullptr);
  EXPECT_TRUE(clip->Empty());
  EXPECT_EQ(clip->Length(), 0.0f);
}

TEST_F(AnimationTest, ScriptMembersBindByNameWithIntegersAndFlagsConverted) {
  auto* clip = DataAsset::Create<AnimationClip>();
  const auto& source = Reflection::TypeOf(typeid(AudioSource));
  const AnimationCurve ramp = Ramp(1, 1);
  // At 0.5 s this ramp reads 0.5: the float takes it as it is, and the flag becomes true because
  // 0.5 is not cut down to 0. Only the sample at time 0 clears the flag.
  clip->SetCurve("", source, "volume", &ramp);
  clip->SetCurve("", source, "loop", &ramp);
  clip->SetCurve("", source, "Play", &ramp);  // a method: bound, drives nothing
  auto* audio = SceneObject::Create("Sound")->AddComponent<AudioSource>();
  clip->SampleInto(*audio->SceneObject(), 0.5f);
  EXPECT_FLOAT_EQ(audio->Volume(), 0.5f);
  EXPECT_TRUE(audio->Loop());
  clip->SampleInto(*audio->SceneObject(), 0);
  EXPECT_FALSE(audio->Loop());
  // No float binding exists for a method, an object reference or a component letter the vector
  // lacks; a quaternion's w is accepted.
  EXPECT_FALSE(FindFloatBinding(source, "Play"));
  EXPECT_FALSE(FindFloatBinding(source, "clip"));
  EXPECT_FALSE(FindFloatBinding(*transform, "m_LocalPosition.q"));
  EXPECT_TRUE(FindFloatBinding(*transform, "m_LocalRotation.w"));
}

TEST_F(AnimationTest, ThePlayerAdvancesLoopsHoldsFreezesAndKeepsThePoseOnStop) {
  SceneObject* object = SceneObject::Create("Target");
  auto* player = object->AddComponent<Animation>();
  // Automatic play is off so that the Play call below decides when time starts.
  player->SetPlayAutomatically(false);
  auto* clip = DataAsset::Create<AnimationClip>();
  const AnimationCurve ramp = Ramp(1, 10);
  clip->SetCurve("", *transform, "m_LocalPosition.x", &ramp);
  player->AddClip(clip, "Clip");
  EXPECT_FALSE(player->Play("Other"));
  ASSERT_TRUE(player->Play("Clip"));
  const auto x = [&] { return object->Transform()->LocalPosition().x; };

  Tick(0.25f);
  EXPECT_NEAR(x(), 2.5f, 1e-4f);
  player->SetWrapMode(WrapMode::Loop);
  // Four quarter-second frames take the state from 0.25 to 1.25. The normalised time keeps
  // counting whole loops, while the pose wraps to 0.25 and reads 2.5 again.
  Tick(4, 0.25f);
  EXPECT_NEAR(player->State("Clip")->NormalizedTime(), 1.25f, 1e-4f);
  EXPECT_NEAR(x(), 2.5f, 1e-4f);

  player->SetWrapMode(WrapMode::ClampForever);
  // Time is now 1.75, past the one-second clip. ClampForever holds the end value 10 and, unlike
  // Once, goes on playing.
  Tick(0.5f);
  EXPECT_NEAR(x(), 10, 1e-4f);
  EXPECT_TRUE(player->IsPlaying());

  AnimationState* state = player->State("Clip");
  state->SetNormalizedTime(0.5f);
  // Speed 0 stops the time, not the writing: the object is moved to -1 below, and the next frames
  // put it back to the pose at 0.5, which is 5.
  state->speed = 0;
  object->Transform()->SetLocalPosition({-1, 0, 0});
  Tick(2, 0.25f);
  EXPECT_NEAR(x(), 5, 1e-4f);
  EXPECT_FLOAT_EQ(state->NormalizedTime(), 0.5f);

  // Stopping rewinds the state's time to 0 without sampling there, so x stays 5 instead of jumping
  // to 0.
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  Tick(0.25f);
  EXPECT_NEAR(x(), 5, 1e-4f);
  EXPECT_EQ(state->time, 0.0f);
}

TEST_F(AnimationTest, APlayOnceStateEndsAtTheClipsEndOnItsLastPose) {
  SceneObject* object = SceneObject::Create("Target");
  auto* player = object->AddComponent<Animation>();
  auto* clip = DataAsset::Create<AnimationClip>();
  const AnimationCurve ramp = Ramp(0.5f, 3);
  clip->SetCurve("", *transform, "m_LocalScale.z", &ramp);
  clip->SetWrapMode(WrapMode::Once);
  player->SetClip(clip);
  Tick(0.25f);  // the first frame starts the default clip
  ASSERT_TRUE(player->IsPlaying());
  // Three more quarter seconds run well past the 0.5 s clip. The end pose must be written before
  // the state stops, or z would stay short of 3.
  Tick(3, 0.25f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_NEAR(object->Transform()->LocalScale().z, 3, 1e-4f);
  player->RemoveClip(clip->Name());
  EXPECT_EQ(player->State(clip->Name()), nullptr);
}

}  // namespace
