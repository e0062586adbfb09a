// The humanoid values through their records and keys: every member survives, both families' records read each
// other's bytes, and a description read onto one that holds bone mappings appends the stream's after them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HumanDescription.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/Guid.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/ValueBytes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Testing::Bytes;
using Testing::Hex;
using Testing::ReadValue;
using VornEngine::HumanBone;
using VornEngine::HumanDescription;
using VornEngine::HumanLimit;
using VornEngine::SkeletonBone;
using VornEngine::Vector3;
using Id = std::int64_t;

HumanBone Mapping(const char* bone, const char* human) {
  HumanBone mapping{bone, human, {}};
  mapping.limit.useDefaultValues = true;
  mapping.limit.min = {-10, -20, -30};
  mapping.limit.max = {10, 20, 30};
  mapping.limit.center = {0, 1, 0};
  mapping.limit.axisLength = 0.25f;
  return mapping;
}

HumanDescription FullDescription() {
  HumanDescription description;
  description.human = {Mapping("mixamo:Hips", "Hips"), Mapping("mixamo:Spine", "Spine")};
  description.skeleton = {SkeletonBone{"Root", {0, 1, 0}, VornEngine::Quaternion::identity, {1, 1, 1}}};
  description.upperArmTwist = 0.5f;
  description.lowerArmTwist = 0.5f;
  description.upperLegTwist = 0.5f;
  description.lowerLegTwist = 0.5f;
  description.armStretch = 0.05f;
  description.legStretch = 0.05f;
  description.feetSpacing = 0.1f;
  description.hasTranslationDoF = true;
  return description;
}

TEST(HumanoidValueTest, EveryMemberOfADescriptionComesBackFromTheDefaultValue) {
  const HumanDescription description = FullDescription();
  const HumanDescription back = ReadValue<HumanDescription>(Testing::WriteWith<QvSLTypeModel>(description));
  EXPECT_EQ(back, description);
  ASSERT_EQ(back.skeleton.size(), 1u);
  EXPECT_EQ(back.skeleton[0].rotation.w, 1);
}

TEST(HumanoidValueTest, TheKeysDispatchTheValuesBoxed) {
  QvSLTypeModel model;
  HumanLimit limit;
  limit.useDefaultValues = true;
  limit.min = {1, 0, 0};
  limit.axisLength = 0.5f;
  HumanDescription settings;
  settings.feetSpacing = 0.5f;
  settings.hasTranslationDoF = true;
  // A value's nested records are always written, its names too (empty ones empty).
  Testing::ExpectKeyRows(
      model,
      {
          {"a human limit", 377, ModelValue::Box(limit),
           "A8 10 01 B2 10 06 85 10 00 00 80 3F BA 10 00 C2 10 00 CD 10 00 00 00 3F"},
          {"a human bone of bone A", 373, ModelValue::Box(HumanBone{"A", "", {}}),
           "82 10 09 B2 10 00 BA 10 00 C2 10 00 9A 10 01 41 A2 10 00"},
          {"a skeleton bone at rest", 379,
           ModelValue::Box(SkeletonBone{"R", {}, VornEngine::Quaternion::identity, {1, 1, 1}}),
           "82 10 01 52 8A 10 00 92 10 06 9D 10 00 00 80 3F 9A 10 12 85 10 00 00 80 3F 8D 10 00 00 80 3F 95 10 00 00 "
           "80 3F"},
          {"a description's settings", 375, ModelValue::Box(settings), "A5 11 00 00 00 3F A8 11 01"},
      });
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  model.Serialize(375, ModelValue::Box(FullDescription()), writer);
  Formats::WireReader reader(bytes);
  const ModelValue value = model.Deserialize(375, ModelValue(), reader);
  const HumanDescription* read = value.Unbox<HumanDescription>();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read, FullDescription());
}

// Writes a record of one family, reads the bytes into the other's and writes that: the same bytes.
template <template <class> class R>
void ExpectFamiliesAgree(const R<Guid>& record) {
  const Bytes guidBytes = Testing::WriteWith<QvSLTypeModel>(record);
  const auto asLong = Testing::ReadWith<QvSLTypeModel>(guidBytes, std::shared_ptr<R<Id>>());
  const Bytes longBytes = Testing::WriteWith<QvSLTypeModel>(*asLong);
  EXPECT_EQ(longBytes, guidBytes);
  const auto asGuid = Testing::ReadWith<QvSLTypeModel>(longBytes, std::shared_ptr<R<Guid>>());
  EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(*asGuid), guidBytes);
}

TEST(HumanoidValueTest, BothFamiliesRecordsWriteTheSameBytesAndReadEachOthers) {
  PersistentHumanDescription<Guid> description;
  description.SetFrom(FullDescription());
  ExpectFamiliesAgree<PersistentHumanDescription>(description);
  ExpectFamiliesAgree<PersistentHumanBone>(*description.human->front());
  ExpectFamiliesAgree<PersistentHumanLimit>(*description.human->front()->limit);
  ExpectFamiliesAgree<PersistentSkeletonBone>(*description.skeleton->front());
}

TEST(HumanoidValueTest, ADescriptionReadOntoOneWithMappingsAppendsTheStreamsAfterThem) {
  HumanDescription held;
  held.human = {Mapping("Hips", "Hips")};
  held.armStretch = 0.5f;
  // Two mappings, bone A and bone B, and a field 266 no description uses.
  const HumanDescription read = ReadValue<HumanDescription>(
      Hex("82 10 04 9A 10 01 41 D0 10 05 82 10 04 9A 10 01 42"), held);
  ASSERT_EQ(read.human.size(), 3u);
  EXPECT_EQ(read.human[0], held.human[0]);
  EXPECT_EQ(read.human[1].boneName, "A");
  EXPECT_EQ(read.human[2].boneName, "B");
  EXPECT_EQ(read.armStretch, 0.5f);
  // A mapping's nested limit is read whole: its zero members do not keep what a held one had.
  EXPECT_FALSE(read.human[1].limit.useDefaultValues);
}

TEST(HumanoidValueTest, UnusedNumbersOfABoneMappingAreSkipped) {
  // Fields 257 (a varint) and 258 (a sub-item) around the bone name.
  const auto bone = Testing::ReadWith<QvSLTypeModel>(Hex("88 10 07 9A 10 01 41 92 10 01 00"),
                                                     std::shared_ptr<PersistentHumanBone<Id>>());
  EXPECT_EQ(bone->boneName, "A");
  EXPECT_FALSE(bone->humanName);
  EXPECT_EQ(bone->limit, nullptr);
}

}  // namespace
}  // namespace Arbelt::QvSL
