// The animation model's records copied from and into live clips, properties and players: through the bytes in both
// families, the golden bytes back through live objects, and what a file cannot make the model do.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/RuntimeAnimation.h"
#include "animation/RuntimeAnimationClip.h"
#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/Guid.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::RuntimeAnimation;
using QvCommon::RuntimeAnimationClip;
using QvCommon::RuntimeAnimationProperty;
using Testing::Bytes;
using Testing::Hex;

// Publishes the fixture's asset database through IOC for the length of each test, so that code
// looking up IAssetDB by identifier type finds it. Members of the base need this-> here because
// the base depends on TID.
template <class TID>
class AnimationRecordTest : public TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    QvCommon::IOC::Register<IAssetDB<TID>>(&this->db);
  }
  void TearDown() override {
    // Reverses SetUp: the registration holds a pointer to db, so it is removed before the base
    // fixture takes its own state down.
    QvCommon::IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }

  // The record read from the live object, written through the object root and read back.
  template <class R>
  std::shared_ptr<PersistentObject<TID>> SaveAndLoad(VornEngine::Object* saved) {
    R record;
    record.ReadFrom(Reflection::Value(saved));
    // The cast makes the model write from the root type, so the bytes must also carry which
    // derived record this is. Reading them back as the root then shows that the concrete type is
    // recovered, which the later WriteTo and downcast rely on.
    const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(static_cast<const PersistentObject<TID>&>(record));
    return Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<PersistentObject<TID>>());
  }

  // The golden bytes of one record level, written into a live object and read from it again.
  template <class R>
  Bytes ThroughLive(const Bytes& golden, VornEngine::Object* live) {
    // Here R itself is the static type on both sides, so the golden bytes hold one record level
    // without the root's wrapping.
    Testing::ReadWith<QvSLTypeModel>(golden, std::shared_ptr<R>())->WriteTo(Reflection::Value(live));
    // A new record, so that what is written can only have come from the live object.
    R again;
    again.ReadFrom(Reflection::Value(live));
    return Testing::WriteWith<QvSLTypeModel>(again);
  }

  // Builds a property for a transform's local position and has it create its children, which the
  // first test expects to be three.
  static std::shared_ptr<RuntimeAnimationProperty> Position(VornEngine::Transform* transform) {
    auto position = std::make_shared<RuntimeAnimationProperty>();
    position->ComponentTypeName = "VornEngine.Transform,VornEngine.CoreModule";
    position->ComponentDisplayName = "Transform";
    position->PropertyName = "localPosition";
    position->PropertyDisplayName = "Position";
    position->AnimationPropertyName = "m_LocalPosition";
    position->Component = Reflection::Value(transform);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this function
    // returns a pointer.
    EXPECT_TRUE(position->TryToCreateChildren());
    return position;
  }
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
// Each TYPED_TEST below runs twice, once for each kind of identifier.
TYPED_TEST_SUITE(AnimationRecordTest, IdentifierTypes);

TYPED_TEST(AnimationRecordTest, AClipWithAVectorPropertyComesBackWithItsChildrenParentsAndCurves) {
  using TID = TypeParam;
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Animated");
  auto* saved = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
  saved->SetName("Walk");
  const auto position = this->Position(object->Transform());
  // Child 1 is the y component. Its last key is at 1.5, the length the restored clip must report
  // at the end.
  position->Children->at(1)->Curve->SetKeys({VornEngine::Keyframe{0, 1, 0, 2}, VornEngine::Keyframe{1.5f, 4}});
  position->Children->at(1)->Curve->postWrapMode = VornEngine::WrapMode::Loop;
  saved->Add(position);

  auto* fresh = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
  this->template SaveAndLoad<PersistentRuntimeAnimationClip<TID>>(saved)->WriteTo(Reflection::Value(fresh));
  EXPECT_EQ(fresh->Name(), "Walk");
  ASSERT_EQ(fresh->Properties().size(), 1u);
  const RuntimeAnimationProperty& back = *fresh->Properties().front();
  EXPECT_EQ(back.ComponentTypeName, position->ComponentTypeName);
  EXPECT_EQ(back.ComponentDisplayName, "Transform");
  EXPECT_EQ(back.PropertyDisplayName, "Position");
  EXPECT_EQ(back.AnimationPropertyName, "m_LocalPosition");
  EXPECT_TRUE(back.Component.IsEmpty()) << "the component is found again after loading, never saved";
  EXPECT_EQ(back.Curve, nullptr);
  ASSERT_TRUE(back.HasChildren());
  ASSERT_EQ(back.Children->size(), 3u);
  for (const auto& child : *back.Children) {
    // Parent is a weak pointer and has to be set again on loading. It must lead to the property
    // held by the new clip, not to the saved one.
    EXPECT_EQ(child->Parent.lock().get(), &back);
    ASSERT_NE(child->Curve, nullptr);
  }
  const RuntimeAnimationProperty& y = *back.Children->at(1);
  EXPECT_EQ(y.AnimationPropertyPath(), "m_LocalPosition.y");
  EXPECT_EQ(*y.Curve, *position->Children->at(1)->Curve);
  EXPECT_FALSE(fresh->Clip()->Empty()) << "the children's curves are bound in the new clip";
  EXPECT_FLOAT_EQ(fresh->Clip()->Length(), 1.5f);
}

TYPED_TEST(AnimationRecordTest, APlayerComesBackWithItsClipsIndexAndFlagsWithoutPlaying) {
  using TID = TypeParam;
  auto* walk = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
  auto* run = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
  // The player's clips are stored as identifiers, so both need one before saving. Loading resolves
  // 3 and 4 to the same objects, which is why the lists can be compared by pointer below.
  this->db.RegisterDynamicResource(TestIds::Id<TID>(3), walk);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(4), run);
  auto* saved = VornEngine::SceneObject::Create("Saved")->AddComponent<RuntimeAnimation>();
  saved->SetClips({walk, run}, 1);
  saved->SetLoop(false);
  saved->SetPlayOnAwake(false);

  VornEngine::SceneObject* restored = VornEngine::SceneObject::Create("Restored");
  // Kept inactive until the record has been written in, so that activation sees the restored flags
  // and not the defaults of a new player.
  restored->SetActive(false);
  auto* fresh = restored->AddComponent<RuntimeAnimation>();
  // Loop must start out true for the test to mean anything: false is not put on the wire, so it
  // has to be applied from the record's default.
  ASSERT_TRUE(fresh->Loop());
  const auto record = this->template SaveAndLoad<PersistentRuntimeAnimation<TID>>(saved);
  EXPECT_FALSE(static_cast<const PersistentRuntimeAnimation<TID>&>(*record).Loop) << "loop off is the wire's default";
  record->WriteTo(Reflection::Value(fresh));
  EXPECT_FALSE(fresh->Loop());
  EXPECT_FALSE(fresh->PlayOnAwake());
  EXPECT_EQ(fresh->ClipIndex(), 1);
  EXPECT_EQ(fresh->Clips(), (RuntimeAnimation::ClipList{walk, run}));
  restored->SetActive(true);
  EXPECT_FALSE(fresh->IsPlaying());
  EXPECT_FALSE(fresh->IsInPreviewMode());
  EXPECT_EQ(restored->GetComponent<VornEngine::Animation>()->Clip(), run->Clip());
}

// Fixes the identifier to a 64-bit integer, because golden bytes are literal and hold identifiers
// in one form.
class AnimationGoldenTest : public AnimationRecordTest<std::int64_t> {};

TEST_F(AnimationGoldenTest, TheGoldenRowsComeBackThroughLiveObjects) {
  auto* clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
  // Identifier 9 is the one in the player's row, and it must be registered before the row is
  // applied: the clip is looked up by it and turned back into it on writing.
  db.RegisterDynamicResource(9, clip);
  auto* player = VornEngine::SceneObject::Create("Player")->AddComponent<RuntimeAnimation>();
  const Bytes player_row = Hex("08 09 18 01");  // clip 9 at index 0, playing on awake, loop off
  EXPECT_EQ(ThroughLive<PersistentRuntimeAnimation<std::int64_t>>(player_row, player), player_row);
  EXPECT_FALSE(player->Loop());

  // A property of a type no registry knows ("T") is kept as it was read and binds nothing.
  const Bytes clip_row = Hex("0A 0C 0A 01 54 12 00 1A 01 70 22 00 2A 00");
  EXPECT_EQ(ThroughLive<PersistentRuntimeAnimationClip<std::int64_t>>(clip_row, clip), clip_row);
  ASSERT_EQ(clip->Properties().size(), 1u);
  EXPECT_EQ(clip->Properties().front()->ComponentType(), nullptr);
  EXPECT_TRUE(clip->Clip()->Empty());
}

TEST_F(AnimationGoldenTest, APropertyTreeThatContainsItselfOrRunsTooDeepIsRefusedAndTheClipKept) {
  using Record = PersistentRuntimeAnimationProperty<std::int64_t>;
  auto* clip = VornEngine::DataAsset::Create<RuntimeAnimationClip>();
  auto kept = std::make_shared<RuntimeAnimationProperty>();
  kept->PropertyName = "kept";
  clip->Add(kept);

  auto loop = std::make_shared<Record>();
  loop->PropertyName = "loop";
  // The record holds itself as its second child, behind an ordinary one, so the cycle is not met
  // at the first child.
  loop->Children = std::vector{std::make_shared<Record>(), loop};
  auto deep = std::make_shared<Record>();
  // Wraps one leaf in 300 parents, giving a chain of 301 levels without a cycle, so depth alone
  // must cause the refusal.
  for (int level = 0; level < 300; ++level) {
    auto parent = std::make_shared<Record>();
    parent->Children = std::vector{deep};
    deep = parent;
  }
  for (const auto& tree : {loop, deep}) {
    PersistentRuntimeAnimationClip<std::int64_t> record;
    record.Properties = std::vector{tree};
    EXPECT_THROW(record.WriteTo(Reflection::Value(clip)), VornEngine::InvalidDataException);
    // The clip must still hold the very same property, so the whole tree has to be checked before
    // the clip's list is replaced.
    ASSERT_EQ(clip->Properties().size(), 1u);
    EXPECT_EQ(clip->Properties().front(), kept);
  }
  loop->Children.reset();  // the cycle would outlive the test

  // The same cycle on the live side: reading a clip into a record must refuse it as well instead
  // of following it without end.
  kept->Children = RuntimeAnimationProperty::List{kept};
  PersistentRuntimeAnimationClip<std::int64_t> saved;
  EXPECT_THROW(saved.ReadFrom(Reflection::Value(clip)), VornEngine::InvalidDataException);
  // The property owns itself through its child list, so the list is cleared to let it be freed.
  kept->Children.reset();
}

}  // namespace
}  // namespace Arbelt::QvSL
