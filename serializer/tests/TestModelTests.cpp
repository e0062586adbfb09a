/*
 * Pins down the stored format of the generated test model by comparing exact bytes and by reading
 * hand-written ones. The two helpers pass records to TestModelRoutines, and the static type they
 * are given selects the routine: the root type brings in the subtype chain and the hooks, a lower
 * type its own level. The hooks count into global counters, so a test compares them with values
 * taken beforehand. The cases cover nesting, merging into a caller's record, defaults, packed
 * arrays, cast checks and refused input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/TestModelRoutines.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/TestModelHooks.h"

namespace Arbelt::QvSL {
namespace {

using Testing::Bytes;
using Formats::Guid;
using Id = std::int64_t;

// R is deduced from the argument's static type, so callers cast a leaf to the type whose routine
// they want to run.
template <class R>
Bytes WriteTestModel(const R& record) {
  return Testing::WriteWith<TestModelRoutines>(record);
}

// Without a second argument the result is a new record. A record passed in is read into, keeping
// its values, but the result can be another object when the data names a deeper subtype, so
// callers use the returned pointer.
template <class R>
std::shared_ptr<R> ReadTestModel(const Bytes& bytes, std::shared_ptr<R> into = nullptr) {
  return Testing::ReadWith<TestModelRoutines>(bytes, std::move(into));
}

TEST(TestModelTest, AThreeLevelRecordNestsItsSubtypeFieldsAndRunsEachHookOnceInTheRoot) {
  TestLeaf<Id> leaf;
  leaf.rootText = "r";
  leaf.rootId = 9;
  leaf.middleNumber = 2;
  leaf.leafFlag = true;
  // The counters are never reset and other tests raise them too, so the differences are checked,
  // not the totals.
  const int writes = g_testBeforeWrites;
  const int reads = g_testAfterReads;
  // Each level writes its subtype field first and its own fields after it. The outer length 7 is
  // the inner field's 3 header bytes and 2 content bytes plus 2 for middleNumber.
  const Bytes bytes = WriteTestModel(static_cast<const TestRoot<Id>&>(leaf));
  // 1024 { 1025 { leafFlag } middleNumber } rootText rootId
  EXPECT_EQ(bytes, (Bytes{0x82, 0x40, 0x07, 0x8A, 0x40, 0x02, 0x08, 0x01, 0x08, 0x02, 0x0A, 0x01, 'r', 0x10, 0x09}));
  auto back = std::dynamic_pointer_cast<TestLeaf<Id>>(ReadTestModel<TestRoot<Id>>(bytes));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->rootText, "r");
  EXPECT_EQ(back->rootId, 9);
  EXPECT_EQ(back->middleNumber, 2);
  EXPECT_TRUE(back->leafFlag);
  EXPECT_EQ(g_testBeforeWrites - writes, 1);
  EXPECT_EQ(g_testAfterReads - reads, 1);
  // A level's own routine writes only its own fields and runs no hook.
  EXPECT_EQ(WriteTestModel(static_cast<const TestMiddle<Id>&>(leaf)), (Bytes{0x8A, 0x40, 0x02, 0x08, 0x01, 0x08, 0x02}));
  EXPECT_EQ(g_testBeforeWrites - writes, 1);
}

// An existing object cannot change its type, so naming a leaf in the data makes the reader create
// one and carry over what the caller's record held. middleNumber and rootText are absent from the
// bytes and can come from nowhere else.
TEST(TestModelTest, AMiddleRecordGivenByTheCallerMergesIntoTheLeafTheDataNames) {
  auto middle = std::make_shared<TestMiddle<Guid>>();
  middle->middleNumber = 4;
  middle->rootText = "m";
  // 1024 { 1025 { leafFlag } }
  auto read = ReadTestModel<TestRoot<Guid>>(Bytes{0x82, 0x40, 0x05, 0x8A, 0x40, 0x02, 0x08, 0x01}, middle);
  auto leaf = std::dynamic_pointer_cast<TestLeaf<Guid>>(read);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->middleNumber, 4);
  EXPECT_EQ(leaf->rootText, "m");
  EXPECT_TRUE(leaf->leafFlag);
  const TestMiddle<Guid>& callerRecord = *middle;
  EXPECT_EQ(typeid(callerRecord), typeid(TestMiddle<Guid>));
  // A sibling given by the caller, or sibling tags in the data, never merge.
  EXPECT_THROW(ReadTestModel<TestRoot<Guid>>(Bytes{0x82, 0x40, 0x00}, std::make_shared<TestSibling<Guid>>()),
               Formats::WireDataException);
  EXPECT_THROW(ReadTestModel<TestRoot<Guid>>(Bytes{0x8A, 0x40, 0x00, 0x82, 0x40, 0x00}), Formats::WireDataException);
}

// Gives the members values that show a wrong width or sign: negative numbers, a ulong above the
// signed 64-bit range, a uint above the signed 32-bit range.
TEST(TestModelTest, EveryKindRoundTripsInBothFamilies) {
  TestKinds<Guid> kinds;
  kinds.aBool = true;
  kinds.aShort = -2;
  kinds.aByte = 200;
  kinds.aUShort = 60000;
  kinds.aChar = u'é';
  kinds.anInt = -7;
  kinds.anEnum = 3;
  kinds.aUInt = 4000000000u;
  kinds.aLong = -5;
  kinds.aULong = 18000000000000000000ull;
  kinds.aFloat = 1.5f;
  kinds.aDouble = -2.25;
  // An empty text differs from an absent one: it must be written, and come back as empty.
  kinds.aText = "";
  kinds.someBytes = std::vector<std::uint8_t>{1, 2};
  kinds.aGuid = Guid::NewGuid();
  kinds.aDecimal = Formats::Decimal(15, 0, 1, false);
  kinds.aDate = Formats::DateTime::UnixEpoch();
  kinds.anId = Guid::NewGuid();
  kinds.aRecord = std::make_shared<TestKinds<Guid>>();
  kinds.aRecord->anInt = 1;
  kinds.bools = std::vector<bool>{false, true};
  kinds.ints = std::vector<std::int32_t>{0, -1};
  // A lone zero element checks that dropping zeros applies to single members, not to array
  // entries.
  kinds.floats = std::vector<float>{0.0f};
  kinds.doubles = std::vector<double>{3.0};
  kinds.texts = std::vector<std::optional<std::string>>{"a", std::nullopt};
  kinds.guids = std::vector<Guid>{Guid()};
  kinds.ids = std::vector<Guid>{Guid()};
  kinds.textList = std::vector<std::optional<std::string>>{""};
  kinds.dates = std::vector<Formats::DateTime>{Formats::DateTime()};
  auto back = ReadTestModel<TestKinds<Guid>>(WriteTestModel(kinds));
  EXPECT_TRUE(back->aBool);
  EXPECT_EQ(back->aShort, -2);
  EXPECT_EQ(back->aByte, 200);
  EXPECT_EQ(back->aUShort, 60000);
  EXPECT_EQ(back->aChar, u'é');
  EXPECT_EQ(back->anInt, -7);
  EXPECT_EQ(back->anEnum, 3);
  EXPECT_EQ(back->aUInt, 4000000000u);
  EXPECT_EQ(back->aLong, -5);
  EXPECT_EQ(back->aULong, 18000000000000000000ull);
  EXPECT_EQ(back->aFloat, 1.5f);
  EXPECT_EQ(back->aDouble, -2.25);
  EXPECT_EQ(back->aText, "");
  EXPECT_EQ(back->someBytes, kinds.someBytes);
  EXPECT_EQ(back->aGuid, kinds.aGuid);
  EXPECT_EQ(back->aDecimal, kinds.aDecimal);
  EXPECT_EQ(back->aDate, kinds.aDate);
  EXPECT_EQ(back->anId, kinds.anId);
  EXPECT_EQ(back->aRecord->anInt, 1);
  EXPECT_EQ(back->bools, kinds.bools);
  EXPECT_EQ(back->ints, kinds.ints);
  EXPECT_EQ(back->floats, kinds.floats);
  EXPECT_EQ(back->doubles, kinds.doubles);
  // The null entry is not stored, so two texts come back as one. The empty text in textList is a
  // value and stays.
  EXPECT_EQ(back->texts, (std::vector<std::optional<std::string>>{"a"}));
  EXPECT_EQ(back->guids, kinds.guids);
  EXPECT_EQ(back->ids, kinds.ids);
  EXPECT_EQ(back->textList, kinds.textList);
  EXPECT_EQ(back->dates, kinds.dates);
}

TEST(TestModelTest, IdsReadPackedOnlyInTheSixtyFourBitFamily) {
  // field 36 as a packed block of 1, 2
  const Bytes packed{0xA2, 0x02, 0x02, 0x01, 0x02};
  EXPECT_EQ(ReadTestModel<TestKinds<Id>>(packed)->ids, (std::vector<Id>{1, 2}));
  // Guid elements are length-delimited themselves, so the same block is taken as the body of one
  // Guid and its bytes 01 02 are refused.
  EXPECT_THROW(ReadTestModel<TestKinds<Guid>>(packed), Formats::WireDataException);
  // Empty Guids are left out as single members and written as elements (after the date-time, always written, and
  // the always field).
  TestKinds<Guid> kinds;
  kinds.ids = std::vector<Guid>{Guid()};
  // Field 17 is the date-time, field 21 the always field at 0, and A2 02 00 is field 36 with an
  // empty body: the empty Guid kept as an element. aGuid and anId are empty too and leave no
  // bytes.
  EXPECT_EQ(WriteTestModel(kinds), (Bytes{0x8A, 0x01, 0x04, 0x08, 0x01, 0x10, 0x0F, 0xA8, 0x01, 0x00, 0xA2, 0x02, 0x00}));
}

TEST(TestModelTest, AlwaysFieldsAreWrittenAtZeroAndNullListEntriesFailAfterTheirHeader) {
  TestKinds<Id> kinds;
  // The date-time (the smallest one) and the always field.
  const Bytes defaults{0x8A, 0x01, 0x04, 0x08, 0x01, 0x10, 0x0F, 0xA8, 0x01, 0x00};
  EXPECT_EQ(WriteTestModel(kinds), defaults);
  kinds.recordList = std::vector<std::shared_ptr<TestKinds<Id>>>{nullptr};
  // The buffer is held here, not in WriteTestModel, because the bytes written before the exception
  // are part of what is checked.
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  EXPECT_THROW(TestModelRoutines::Write(kinds, writer), VornEngine::NullReferenceException);
  Bytes expected = defaults;
  // BA 02 is field 39 with its length still to come. A failed write does not take back what it has
  // already put out, so the buffer ends in the middle of a field.
  expected.insert(expected.end(), {0xBA, 0x02});
  EXPECT_EQ(bytes, expected);
}

TEST(TestModelTest, FieldsTypedBelowTheRootGoThroughItAndAreCastChecked) {
  TestKinds<Id> kinds;
  auto leaf = std::make_shared<TestLeaf<Id>>();
  leaf->middleNumber = 3;
  kinds.aMiddle = leaf;
  auto back = ReadTestModel<TestKinds<Id>>(WriteTestModel(kinds));
  // The member is declared as a TestMiddle, but the data passes through the root routine, so the
  // leaf type is kept.
  ASSERT_NE(std::dynamic_pointer_cast<TestLeaf<Id>>(back->aMiddle), nullptr);
  EXPECT_EQ(back->aMiddle->middleNumber, 3);
  // Field 20 holding a sibling's data, or no subtype at all, is not a TestMiddle.
  EXPECT_THROW(ReadTestModel<TestKinds<Id>>(Bytes{0xA2, 0x01, 0x03, 0x8A, 0x40, 0x00}), VornEngine::InvalidCastException);
  // With no subtype field inside, the root routine yields something that is not a TestMiddle, and
  // the cast fails even though the bytes are well-formed.
  EXPECT_THROW(ReadTestModel<TestKinds<Id>>(Bytes{0xA2, 0x01, 0x00}), VornEngine::InvalidCastException);
}

TEST(TestModelTest, RepeatedRunsAppendAndARecordFieldGivenTwiceReadsIntoOneRecord) {
  // ints: 1, then another field, then 2 as a packed block; aRecord twice with anInt then aBool.
  auto back = ReadTestModel<TestKinds<Id>>(Bytes{0xF8, 0x01, 0x01, 0x08, 0x01, 0xFA, 0x01, 0x01, 0x02, 0x9A, 0x01, 0x02, 0x30,
                                        0x05, 0x9A, 0x01, 0x02, 0x08, 0x01});
  EXPECT_EQ(back->ints, (std::vector<std::int32_t>{1, 2}));
  ASSERT_NE(back->aRecord, nullptr);
  // The second aRecord block holds only aBool. That anInt is still 5 shows that the first block's
  // record was continued and not replaced.
  EXPECT_EQ(back->aRecord->anInt, 5);
  EXPECT_TRUE(back->aRecord->aBool);
  // Reading into a filled record appends to its arrays.
  auto again = ReadTestModel<TestKinds<Id>>(Bytes{0xF8, 0x01, 0x03}, back);
  EXPECT_EQ(again->ints, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(TestModelTest, ALevelWithoutALayoutRefusesToWriteOrRead) {
  TestPending<Guid> pending;
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  try {
    // The call goes in through the root, which has a layout; the refusal comes from the level
    // below it.
    TestModelRoutines::Write(static_cast<const TestRoot<Guid>&>(pending), writer);
    ADD_FAILURE() << "written";
  } catch (const VornEngine::NotSupportedException& e) {
    // The registered full name, or the C++ name before registration.
    const std::string message = e.what();
    // Finding the text at position 0 means that the message starts with it.
    EXPECT_EQ(message.rfind("No stored layout yet for ", 0), 0u) << message;
    EXPECT_NE(message.find("TestPending<"), std::string::npos) << message;
  }
  // 92 40 is field 1026 with an empty body. Naming the subtype is enough to be refused, even with
  // nothing in it to read.
  EXPECT_THROW(ReadTestModel<TestRoot<Guid>>(Bytes{0x92, 0x40, 0x00}), VornEngine::NotSupportedException);
}

}  // namespace
}  // namespace Arbelt::QvSL
