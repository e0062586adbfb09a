// A face's automatic UV settings as a stored value: they travel as their 64-bit-keyed record, a read merges the
// stored values onto the settings given into new settings, and the fill mode and anchor come back as the defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "mesh/model/PKAutoUnwrapSettings.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using PlykitIntegration::PKAutoUnwrapSettings;
using Testing::Bytes;
using Testing::Hex;
using VornEngine::Vector2;
using Id = std::int64_t;

// The key that PKAutoUnwrapSettings itself maps to. Its records have keys of their own, 382 and
// 448.
constexpr int SETTINGS_KEY = 383;

// Passing null as the settings given means reading from nothing. The result is a separate object,
// which the tests compare with the one given.
std::shared_ptr<PKAutoUnwrapSettings> ReadInto(const std::shared_ptr<const PKAutoUnwrapSettings>& given,
                                               const Bytes& bytes) {
  Formats::WireReader reader(bytes);
  return QvSLTypeModel::Read(given, reader);
}

// Fill and anchor differ from what a read gives back, so their loss can be seen. Swap-UV and
// flip-V stay off, so a read that turns them on can be told from one that keeps the given value.
std::shared_ptr<PKAutoUnwrapSettings> Customised() {
  auto settings = std::make_shared<PKAutoUnwrapSettings>();
  settings->SetRotation(10);
  settings->SetOffset({1, 2});
  settings->SetScale({3, 4});
  settings->SetFlipU(true);
  settings->SetFill(PKAutoUnwrapSettings::Fill::Stretch);
  settings->SetAnchor(PKAutoUnwrapSettings::Anchor::UpperLeft);
  return settings;
}

// The tag A2 10 is field 260, the offset, with 6 bytes inside: field 256 as the float 5. B8 10 01
// then sets field 263, swap-UV, to true. The offset goes from (1, 2) to (5, 2) because the nested
// vector is merged as well.
TEST(PKAutoUnwrapSettingsValueTest, AReadMergesOntoTheGivenValuesIntoNewSettingsWithTheDefaultFillAndAnchor) {
  const auto given = Customised();
  // Offset x = 5 and swap-UV: the offset's y and everything else keep the given values.
  const auto read = ReadInto(given, Hex("A2 10 06 85 10 00 00 A0 40 B8 10 01"));
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read, given);
  EXPECT_EQ(read->offset(), (Vector2{5, 2}));
  EXPECT_EQ(read->scale(), (Vector2{3, 4}));
  EXPECT_EQ(read->rotation(), 10);
  EXPECT_TRUE(read->flipU());
  EXPECT_TRUE(read->swapUV());
  EXPECT_FALSE(read->flipV());
  // The given settings had Stretch and UpperLeft. These two are not merged like the other values
  // but come back as Tile and None.
  EXPECT_EQ(read->fill(), PKAutoUnwrapSettings::Fill::Tile);
  EXPECT_EQ(read->anchor(), PKAutoUnwrapSettings::Anchor::None);
  // The given settings are only read.
  EXPECT_EQ(given->offset(), (Vector2{1, 2}));
  EXPECT_FALSE(given->swapUV());
  EXPECT_EQ(given->fill(), PKAutoUnwrapSettings::Fill::Stretch);
}

// With no settings given there is nothing to keep, so a component missing from the bytes becomes
// 0. This holds for the scale too, which reads as (0, 0) and not as (1, 1).
TEST(PKAutoUnwrapSettingsValueTest, FromNoSettingsAnAbsentVectorReadsAsZero) {
  struct Case {
    const char* name;
    const char* hex;
    Vector2 offset;
    Vector2 scale;
  };
  // In the second row AA 10 is field 261, the scale, and its sub-item holds only field 256, so y
  // stays 0.
  const Case cases[] = {
      {"no field", "", {0, 0}, {0, 0}},
      {"a scale with x = 1", "AA 10 06 85 10 00 00 80 3F", {0, 0}, {1, 0}},
      {"an unknown field 262 skipped", "B0 10 01", {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadInto(nullptr, Hex(c.hex));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->offset(), c.offset);
    EXPECT_EQ(read->scale(), c.scale);
    EXPECT_EQ(read->fill(), PKAutoUnwrapSettings::Fill::Tile);
  }
}

// The record repeats the values of Customised() by hand but sets no fill or anchor. Equal bytes
// therefore also show that those two are not stored.
TEST(PKAutoUnwrapSettingsValueTest, SettingsAndTheirRecordsOfBothFamiliesAreStoredInTheSameBytes) {
  const auto settings = Customised();
  PersistentPKAutoUnwrapSettings<Formats::Guid> record;
  record.rotation = 10;
  record.offset = std::make_shared<PersistentVector2<Formats::Guid>>();
  record.offset->x = 1;
  record.offset->y = 2;
  record.scale = std::make_shared<PersistentVector2<Formats::Guid>>();
  record.scale->x = 3;
  record.scale->y = 4;
  record.flipU = true;
  const Bytes bytes = Testing::WriteWith<QvSLTypeModel>(record);
  EXPECT_EQ(Testing::WriteWith<QvSLTypeModel>(std::shared_ptr<const PKAutoUnwrapSettings>(settings)), bytes);
  // The bytes come from the Guid record and are read into the 64-bit one, so the two families must
  // keep the same field numbers.
  const auto back = Testing::ReadWith<QvSLTypeModel>(bytes, std::shared_ptr<PersistentPKAutoUnwrapSettings<Id>>());
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->scale, nullptr);
  EXPECT_EQ(back->scale->y, 4);
}

// The settings are handled by reference, as a record is, but a missing value is accepted: it
// writes no bytes, where the vector key 275 raises an exception.
TEST(PKAutoUnwrapSettingsValueTest, TheSettingsKeyPassesLikeARecordAndNoneWritesNothing) {
  QvSLTypeModel model;
  const auto given = Customised();
  Bytes none;
  Formats::WireWriter noneWriter(none);
  model.Serialize(SETTINGS_KEY, ModelValue(), noneWriter);
  // A typed but empty reference goes the same way as no value. Both use one writer, so the single
  // check below covers the two calls.
  model.Serialize(SETTINGS_KEY, ModelValue::Of(std::shared_ptr<PKAutoUnwrapSettings>()), noneWriter);
  EXPECT_TRUE(none.empty());
  Bytes written;
  Formats::WireWriter writer(written);
  model.Serialize(SETTINGS_KEY, ModelValue::Of(given), writer);
  EXPECT_EQ(written, Testing::WriteWith<QvSLTypeModel>(std::shared_ptr<const PKAutoUnwrapSettings>(given)));

  // C0 10 is field 264 as a varint, flip-V. It is off in the given settings, so the true read
  // below can come only from these bytes.
  const Bytes input = Hex("C0 10 01");
  Formats::WireReader reader(input);
  const auto read = model.Deserialize(SETTINGS_KEY, ModelValue::Of(given), reader).As<PKAutoUnwrapSettings>();
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read, given);
  EXPECT_TRUE(read->flipV());
  EXPECT_EQ(read->scale(), (Vector2{3, 4}));
  EXPECT_FALSE(given->flipV());

  // The second value is the settings' own 64-bit record. Its stored bytes would be the same, but
  // this key accepts the settings type and not the record.
  const ModelValue wrong[] = {ModelValue::Box(VornEngine::Vector3{}),
                              ModelValue::Of(std::make_shared<PersistentPKAutoUnwrapSettings<Id>>())};
  for (const ModelValue& value : wrong) {
    Bytes bytes;
    Formats::WireWriter wrongWriter(bytes);
    EXPECT_THROW(model.Serialize(SETTINGS_KEY, value, wrongWriter), VornEngine::InvalidCastException);
    // The cast fails before the writer is used, so a refused value leaves no partial output.
    EXPECT_TRUE(bytes.empty());
  }
}

}  // namespace
}  // namespace Arbelt::QvSL
