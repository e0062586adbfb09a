// The player as the animation window drives it: choosing clips, previewing, playing and what survives a refresh.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "animation/RuntimeAnimation.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Animation.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::Ref;
using VornEngine::Vector3;

// Creates players on objects of their own, with clips whose x position tells at which time and
// from which clip a pose was taken.
class RuntimeAnimationPlaybackTest : public Tavrin::Testing::EngineTest {
 protected:
  // The object's position as a compound property, its x keyed from 0 to `to` over a second.
  static std::shared_ptr<RuntimeAnimationProperty> Position(VornEngine::Transform* transform, float to) {
    auto position = std::make_shared<RuntimeAnimationProperty>();
    position->ComponentTypeName = "VornEngine.Transform,VornEngine.CoreModule";
    position->PropertyName = "localPosition";
    position->AnimationPropertyName = "m_LocalPosition";
    position->Component = Reflection::Value(transform);
    EXPECT_TRUE(position->TryToCreateChildren());
    VornEngine::AnimationCurve& x = *position->Children->front()->Curve;
    // The tangents equal the slope between the keys, so x is a straight line: with `to` at 10, x
    // is 2.5 after 0.25 s. Flat tangents would ease in and out and spoil such simple expectations.
    x.SetKeys({VornEngine::Keyframe{0, 0, 0, to}, VornEngine::Keyframe{1, to, to, 0}});
    return position;
  }
  static Ref<RuntimeAnimationClip> Clip(VornEngine::Transform* transform, float to) {
    auto* clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    clip->Add(Position(transform, to));
    return clip;
  }
  // Clips without properties, enough for tests that look at the index and the events. A count of 0
  // gives an empty list.
  static RuntimeAnimation::ClipList Clips(int count) {
    RuntimeAnimation::ClipList clips;
    for (int i = 0; i < count; ++i) clips.emplace_back(VornEngine::DataAsset::Create<RuntimeAnimationClip>());
    return clips;
  }
  RuntimeAnimation* Player() {
    object = VornEngine::SceneObject::Create("Animated");
    // The object is inactive while the component is added, so that playing on awake is switched
    // off before activation can start it. Each call also points the object member, and with it
    // X(), at the new object.
    object->SetActive(false);
    auto* animation = object->AddComponent<RuntimeAnimation>();
    animation->SetPlayOnAwake(false);
    object->SetActive(true);
    return animation;
  }
  float X() const { return object->Transform()->LocalPosition().x; }

  VornEngine::SceneObject* object = nullptr;
};

TEST_F(RuntimeAnimationPlaybackTest, SettingTheClipsMovesTheIndexAndRaisesInOrder) {
  struct Case {
    int clipsBefore;
    int indexBefore;
    int clipsAfter;
    int indexAfter;
    const char* events;
  };
  const Case cases[] = {
      {0, -1, 1, 0, "index clips "},  // one clip becomes current
      {6, 5, 2, 1, "clips "},         // past the end: the last clip, without the index event
      {2, 0, 0, -1, "clips "},        // none left
      {3, 1, 3, 1, "clips "},         // a valid index stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clipsBefore) + " clips at " + std::to_string(c.indexBefore));
    RuntimeAnimation* animation = Player();
    animation->SetClips(Clips(c.clipsBefore), c.indexBefore);
    ASSERT_EQ(animation->ClipIndex(), c.indexBefore);
    std::string events;
    // The subscriptions come after the first SetClips, so the recorded events belong to the second
    // call alone.
    animation->ClipIndexChanged.Subscribe(std::function<void()>([&] { events += "index "; }));
    animation->ClipsChanged.Subscribe(std::function<void()>([&] { events += "clips "; }));
    // Without an index argument the player keeps its index where it still fits: 5 of 6 clips
    // becomes 1 when two are left.
    animation->SetClips(Clips(c.clipsAfter));
    EXPECT_EQ(animation->ClipIndex(), c.indexAfter);
    EXPECT_EQ(animation->ClipsCount(), c.clipsAfter);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(RuntimeAnimationPlaybackTest, AChosenClipPreviewsFrozenPlaysLoopsAndHoldsItsLastPose) {
  RuntimeAnimation* animation = Player();
  // The index -1 leaves no clip chosen, so it is the following SetClipIndex that turns the preview
  // on, frozen at time 0.
  animation->SetClips({Clip(object->Transform(), 10)}, -1);
  animation->SetClipIndex(0);
  EXPECT_TRUE(animation->IsInPreviewMode());
  EXPECT_FALSE(animation->IsPlaying());
  object->Transform()->SetLocalPosition({7, 0, 0});
  Tick(0.25f);
  EXPECT_EQ(X(), 0.0f);  // the frozen pose at time 0, written again each frame

  animation->SetIsPlaying(true);
  Tick(0.25f);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  Tick(4, 0.25f);  // loop is on: 1.25 clip lengths in
  EXPECT_NEAR(animation->NormalizedTime(), 1.25f, 1e-4f);
  EXPECT_NEAR(X(), 2.5f, 1e-4f);

  animation->SetLoop(false);
  // This frame brings the time to 1.5 clip lengths. Without the loop the pose stays at the end, x
  // = 10, where looping would give 5.
  Tick(0.25f);
  EXPECT_NEAR(X(), 10, 1e-4f);
  animation->SetIsPlaying(false);
  EXPECT_TRUE(animation->IsInPreviewMode());
  // Stopping does not rewind: the preview remains and its time has to stand still over the next
  // frames.
  const float frozen = animation->NormalizedTime();
  Tick(2, 0.25f);
  EXPECT_EQ(animation->NormalizedTime(), frozen);

  animation->SetIsPlaying(true);
  animation->SetIsInPreviewMode(false);  // a stopped player is not playing either
  EXPECT_FALSE(animation->IsInPreviewMode());
  EXPECT_FALSE(animation->IsPlaying());
  // Outside the preview the player no longer writes a pose, so a value set by hand survives the
  // frame.
  object->Transform()->SetLocalPosition({-3, 0, 0});
  Tick(0.25f);
  EXPECT_EQ(X(), -3.0f);
}

TEST_F(RuntimeAnimationPlaybackTest, SwitchingClipsKeepsTheNormalisedTimeOfARunningPreview) {
  RuntimeAnimation* animation = Player();
  animation->SetClips({Clip(object->Transform(), 10), Clip(object->Transform(), 100)}, -1);
  animation->SetClipIndex(0);
  animation->SetNormalizedTime(0.5f);
  animation->SetClipIndex(1);
  EXPECT_FLOAT_EQ(animation->NormalizedTime(), 0.5f);
  Tick(0.25f);
  // Halfway through the second clip x is 50. The first clip would give 5 at the same time, so this
  // proves that both the clip was changed and the time kept.
  EXPECT_NEAR(X(), 50, 1e-3f);
}

TEST_F(RuntimeAnimationPlaybackTest, TheTimeIsSetOnlyInPreviewAndANonFiniteOneRestartsAtZero) {
  RuntimeAnimation* animation = Player();
  // With no clip chosen, reading the time gives 0 and logs a warning.
  EXPECT_EQ(animation->NormalizedTime(), 0.0f);
  ExpectLog(VornEngine::LogType::Warning, "ClipIndex < 0");

  // Giving the index together with the clips does not start a preview, unlike SetClipIndex, so the
  // time set next is ignored.
  animation->SetClips({Clip(object->Transform(), 10)}, 0);
  animation->SetNormalizedTime(0.5f);
  EXPECT_FALSE(animation->IsInPreviewMode());
  EXPECT_EQ(animation->NormalizedTime(), 0.0f);

  animation->SetIsInPreviewMode(true);
  // The setter takes NaN as it is; Refresh is what replaces it by 0, and it keeps the preview on.
  animation->SetNormalizedTime(std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(std::isnan(animation->NormalizedTime()));
  animation->Refresh();
  EXPECT_EQ(animation->NormalizedTime(), 0.0f);
  EXPECT_TRUE(animation->IsInPreviewMode());
}

TEST_F(RuntimeAnimationPlaybackTest, RestoringNoClipsLeavesThePlayerWithout) {
  RuntimeAnimation* animation = Player();
  animation->SetClips({Clip(object->Transform(), 10)}, 0);
  // The engine's own animation component on the same object, which holds a clip of its own and has
  // to be emptied along with the list.
  auto* player = object->GetComponent<VornEngine::Animation>();
  ASSERT_NE(player->Clip(), nullptr);
  animation->SetClips({}, -1);
  EXPECT_EQ(animation->ClipIndex(), -1);
  EXPECT_EQ(animation->ClipsCount(), 0);
  // An index without a clip behind it falls back to -1, even when it is given explicitly.
  animation->SetClips({}, 3);
  EXPECT_EQ(animation->ClipIndex(), -1);
  animation->Refresh(true);
  EXPECT_FALSE(animation->IsInPreviewMode());
  EXPECT_EQ(player->Clip(), nullptr);
  EXPECT_EQ(player->State("AnimationClip"), nullptr);
}

TEST_F(RuntimeAnimationPlaybackTest, RemovingACompoundPropertyStopsItsChildrenAnimating) {
  RuntimeAnimation* animation = Player();
  Ref<RuntimeAnimationClip> clip = Clip(object->Transform(), 10);
  animation->SetClips({clip}, -1);
  animation->SetClipIndex(0);
  animation->SetIsPlaying(true);
  Tick(0.25f);
  ASSERT_GT(X(), 0.0f);
  // The key curve belongs to the child x, not to the compound property passed here, so an empty
  // engine clip shows that the children were removed with it.
  clip->Remove(clip->Properties().front());
  EXPECT_TRUE(clip->Clip()->Empty());
  // The player is still running and would write an x above 0 in the next frame if the old curve
  // were still bound.
  object->Transform()->SetLocalPosition({0, 0, 0});
  Tick(0.25f);
  EXPECT_EQ(X(), 0.0f);
}

TEST_F(RuntimeAnimationPlaybackTest, ADeletedClipStopsThePlayerAndKeepsItsPlace) {
  RuntimeAnimation* animation = Player();
  RuntimeAnimation::ClipList clips = {Clip(object->Transform(), 10), Clip(object->Transform(), 20)};
  animation->SetClips(clips, 1);
  animation->SetIsInPreviewMode(true);
  // The list's entry turns null but is not taken out, so the other clip keeps index 1. Choosing
  // the dead entry ends the preview and leaves no state.
  VornEngine::Object::DestroyImmediate(clips[0].Get());
  animation->SetClipIndex(0);
  EXPECT_FALSE(animation->IsInPreviewMode());
  EXPECT_EQ(animation->State(), nullptr);
  const RuntimeAnimation::ClipList kept = animation->Clips();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], nullptr);
  animation->SetClips(kept);  // a null entry is passed over, not dereferenced
  EXPECT_EQ(animation->ClipIndex(), 0);
}

TEST_F(RuntimeAnimationPlaybackTest, ARunningSceneStartsPlayingOnAwakeButTheEditorDoesNot) {
  for (const bool inEditor : {false, true}) {
    SCOPED_TRACE(inEditor ? "inside the editor" : "in a running scene");
    // Built by hand because Player() switches playing on awake off, which is the very setting
    // under test.
    object = VornEngine::SceneObject::Create("Awake");
    object->SetActive(false);
    auto* animation = object->AddComponent<RuntimeAnimation>();
    animation->SetClips({Clip(object->Transform(), 10)}, 0);
    // The message has to arrive before activation, since that is when the component decides
    // whether to start playing.
    if (inEditor) object->DeliverMessage("EditorAwake");
    object->SetActive(true);
    EXPECT_EQ(animation->IsPlaying(), !inEditor);
    EXPECT_EQ(animation->IsInPreviewMode(), !inEditor);
    Tick(0.25f);
    // A playing clip has moved x to about 2.5 by now, while in the editor it is still 0.
    EXPECT_EQ(X() > 0, !inEditor);
  }
}

}  // namespace
}  // namespace Arbelt::QvCommon
