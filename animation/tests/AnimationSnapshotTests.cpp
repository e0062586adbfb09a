// Undo snapshots of an animation and its clips: what they restore, and a damaged one restoring nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "animation/AnimationSnapshot.h"
#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "animation/tests/SnapshotServices.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;

// Saves an animation with its clips, changes both and loads the snapshot back, checking that a
// load either restores everything or alters nothing. The fixture sets up three clip entries, the
// middle one null, with one property in the first clip and none in the last. Change turns each of
// these facts round and ExpectChanged confirms the turned state, so a refused load can be told
// from a partial one. The services have to be registered before the first snapshot, since without
// a serializer there is none.
class AnimationSnapshotTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services.Register();
    animation = VornEngine::SceneObject::Create("Animated")->AddComponent<RuntimeAnimation>();
    walk = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    run = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
    // Both clips are saved through the services before they are used, while the animation itself
    // is not.
    services.Save(walk);
    services.Save(run);
    walk->Add(Loop());
    // The null in the middle checks that entries keep their position: the walk stays at 0 and the
    // run at 2 throughout.
    animation->SetClips({walk, nullptr, run}, 0);
  }
  void TearDown() override {
    // The services are taken out before the engine is torn down, the reverse of the order in
    // SetUp.
    services.Unregister();
    EngineTest::TearDown();
  }
  std::shared_ptr<RuntimeAnimationProperty> Loop() const {
    auto loop = std::make_shared<RuntimeAnimationProperty>();
    loop->ComponentTypeName = "Arbelt.QvCommon.RuntimeAnimation,Arbelt.QvCommon";
    loop->PropertyName = "Loop";
    loop->AnimationPropertyName = "Loop";
    // The curve gets one key, so a test can tell a restored curve from one that was merely created
    // empty.
    loop->Curve = std::make_shared<VornEngine::AnimationCurve>();
    loop->Curve->AddKey(0.5f, 1.0f);
    return loop;
  }
  // The edit undo takes back: the walk loses its property, the run gains one, the flags and the index change.
  void Change() {
    walk->Remove(walk->Properties().front());
    run->Add(Loop());
    animation->SetLoop(false);
    // The list is the same as before and only the index moves, from the walk at 0 to the run at 2.
    animation->SetClips({walk, nullptr, run}, 2);
  }
  // Covers the component and both clips, so a load that wrote just one of them before failing
  // would be caught here.
  void ExpectChanged() {
    EXPECT_TRUE(walk->Properties().empty());
    EXPECT_EQ(run->Properties().size(), 1u);
    EXPECT_FALSE(animation->Loop());
    EXPECT_EQ(animation->ClipIndex(), 2);
  }

  Testing::SnapshotServices services;
  RuntimeAnimation* animation = nullptr;
  RuntimeAnimationClip* walk = nullptr;
  RuntimeAnimationClip* run = nullptr;
};

TEST_F(AnimationSnapshotTest, ASnapshotRestoresTheComponentAndEveryClip) {
  const AnimationSnapshot::State state = AnimationSnapshot::Save(*animation);
  // Element 0 is the component and entry i is at i + 1, so the walk is at 1, the null entry at 2
  // and the run at 3.
  ASSERT_EQ(state.size(), 4u) << "the component, then one element per clip entry";
  EXPECT_TRUE(state[2].empty()) << "the null entry";
  Change();

  ASSERT_TRUE(AnimationSnapshot::Load(*animation, state));
  ASSERT_EQ(animation->Clips().size(), 3u);
  // Identity is compared, not content: other objects that hold references to these clips go on
  // seeing the restored data.
  EXPECT_EQ(animation->Clips()[0].Get(), walk) << "the same clips, written into";
  EXPECT_EQ(animation->Clips()[2].Get(), run);
  EXPECT_EQ(animation->ClipIndex(), 0);
  EXPECT_TRUE(animation->Loop());
  ASSERT_EQ(walk->Properties().size(), 1u);
  EXPECT_EQ(walk->Properties()[0]->PropertyName, "Loop");
  ASSERT_TRUE(walk->Properties()[0]->Curve);
  EXPECT_EQ(walk->Properties()[0]->Curve->length(), 1);
  // The run was empty when saved, so restoring has to take out the property added since and not
  // just add what is missing.
  EXPECT_TRUE(run->Properties().empty());
}

TEST_F(AnimationSnapshotTest, ADamagedSnapshotLeavesEverythingAsItWasAndSaysWhy) {
  AnimationSnapshot::State state = AnimationSnapshot::Save(*animation);
  Change();
  // The last clip's bytes cut short: the component and the first clip would read.
  state.back().resize(state.back().size() / 2);
  // Half the bytes plus one stray byte remain; 40 bytes, say, would become 21. The damage sits in
  // the last element, so a loader writing as it reads would already have altered the component and
  // the walk.
  state.back().push_back(0xff);

  EXPECT_FALSE(AnimationSnapshot::Load(*animation, state));
  // The state after the change is still whole, so all elements were read successfully before
  // anything was written.
  ExpectChanged();
  EXPECT_GE(TakeAllLogs(VornEngine::LogType::Error), 1);
}

TEST_F(AnimationSnapshotTest, AClipDestroyedSinceTheSnapshotComesBackAsANewClip) {
  const AnimationSnapshot::State state = AnimationSnapshot::Save(*animation);
  // The clip is gone at once, while the animation's list still has an entry where it was.
  VornEngine::Object::DestroyImmediate(walk);
  ASSERT_TRUE(AnimationSnapshot::Load(*animation, state));
  const RuntimeAnimation::ClipList clips = animation->Clips();
  ASSERT_EQ(clips.size(), 3u);
  ASSERT_TRUE(clips[0]);
  // The new clip takes the old position and has the walk's single property. The run still exists,
  // so it is used again and not replaced.
  EXPECT_EQ(clips[0]->Properties().size(), 1u) << "filled from the snapshot";
  EXPECT_FALSE(clips[1]) << "an entry that was null stays null";
  EXPECT_EQ(clips[2].Get(), run);
}

TEST_F(AnimationSnapshotTest, WithoutASerializerThereIsNoSnapshotAndNothingToRestore) {
  QvCommon::IOC::Unregister<QvSL::ISerializer>(&services.serializer);
  EXPECT_TRUE(AnimationSnapshot::Save(*animation).empty());
  // The second attempt is there to show that the warning is not repeated; the first one uses it
  // up.
  EXPECT_TRUE(AnimationSnapshot::Save(*animation).empty());
  // The only test of this binary without a serializer, so the one warning of the process is this test's.
  ExpectLog(VornEngine::LogType::Warning, "Animation changes cannot be undone: no record serializer is registered.");
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Warning, "no record serializer")) << "warned once";
  Change();
  // An empty snapshot is refused and does not count as a state without clips, so the changed
  // animation keeps its clips.
  EXPECT_FALSE(AnimationSnapshot::Load(*animation, {}));
  ExpectChanged();
  // The serializer is put back so that TearDown finds the services registered as SetUp left them.
  QvCommon::IOC::Register<QvSL::ISerializer>(&services.serializer);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
