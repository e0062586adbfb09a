/*
 * Pins the exact bytes that QvSLTypeModel writes for typed value contracts and for bare lists, and
 * what it makes of such bytes on reading. A contract goes out as one length-delimited field whose
 * number names the value type, with the value as field 1 inside, so a read that starts from null
 * learns the type from the bytes. Lists have no such wrapper: their entries are repeated field 1
 * at the top level, and a null entry throws where a contract's array drops it. Writers and readers
 * are made fresh for each call, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/DateTime.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"

namespace Arbelt::QvSL {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Formats::Guid;

Bytes WriteContract(const PrimitiveContract<>& contract) {
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  QvSLTypeModel::Write(contract, writer);
  return bytes;
}

std::shared_ptr<PrimitiveContract<>> ReadContract(const Bytes& bytes,
                                                  std::shared_ptr<PrimitiveContract<>> into = nullptr) {
  Formats::WireReader reader(bytes);
  return QvSLTypeModel::Read(std::move(into), reader);
}

// Starts the read from null, so the subtype field in the bytes alone decides which class is
// created, and the cast to PrimitiveContract<T> shows that it is the class that was written.
template <class T>
std::shared_ptr<PrimitiveContract<T>> RoundTrip(const PrimitiveContract<T>& contract, const Bytes& expected) {
  const Bytes bytes = WriteContract(contract);
  EXPECT_EQ(bytes, expected);
  auto typed = std::dynamic_pointer_cast<PrimitiveContract<T>>(ReadContract(bytes));
  EXPECT_NE(typed, nullptr);
  return typed;
}

TEST(PrimitiveContractTest, TheGoldenContractsWriteTheirKindAndValueAndReadBack) {
  EXPECT_EQ(RoundTrip(PrimitiveContract<float>(1.0f), {0xAA, 0x02, 0x05, 0x0D, 0x00, 0x00, 0x80, 0x3F})->Value, 1.0f);
  // 0xCA 0x01 is the varint 202, which is 25 * 8 + 2: field 25, length-delimited. Its 3 bytes hold
  // field 1 as a varint, and 0xAC 0x02 is 0x2C + 2 * 128 = 300.
  EXPECT_EQ(RoundTrip(PrimitiveContract<std::int32_t>(300), {0xCA, 0x01, 0x03, 0x08, 0xAC, 0x02})->Value, 300);
  // The kind survives a default value.
  EXPECT_EQ(RoundTrip(PrimitiveContract<std::int32_t>(0), {0xCA, 0x01, 0x00})->Value, 0);
  // A negative int32 is sign-extended to 64 bits before it is written, so -1 takes ten varint
  // bytes, and with the 0x08 header the length is 11 (0x0B).
  EXPECT_EQ(RoundTrip(PrimitiveContract<std::int32_t>(-1), {0xCA, 0x01, 0x0B, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                            0xFF, 0xFF, 0xFF, 0xFF, 0x01})
                ->Value,
            -1);
  EXPECT_EQ(RoundTrip(PrimitiveContract<Formats::DateTime>(), {0xAA, 0x03, 0x06, 0x0A, 0x04, 0x08, 0x01, 0x10, 0x0F})
                ->Value,
            Formats::DateTime());
  // An empty Guid on its own leaves an empty body, but as an array element it keeps a header and a
  // zero length (0x0A 0x00), so the array's count of 2 survives.
  EXPECT_TRUE(RoundTrip(PrimitiveContract<Guid>(), {0xFA, 0x02, 0x00})->Value.IsEmpty());
  EXPECT_EQ(RoundTrip(PrimitiveContract<Guid[]>(std::vector<Guid>{Guid(), Guid()}),
                      {0xF2, 0x02, 0x04, 0x0A, 0x00, 0x0A, 0x00})
                ->Value->size(),
            2u);
  // A byte array is one field, written when empty; a null one is absent.
  auto emptyBytes =
      RoundTrip(PrimitiveContract<std::uint8_t[]>(std::vector<std::uint8_t>{}), {0xA2, 0x01, 0x02, 0x0A, 0x00});
  ASSERT_TRUE(emptyBytes->Value);
  EXPECT_TRUE(emptyBytes->Value->empty());
  EXPECT_FALSE(RoundTrip(PrimitiveContract<std::uint8_t[]>(), {0xA2, 0x01, 0x00})->Value);
  auto black = std::make_shared<PersistentColor<Guid>>();
  black->a = 1.0f;
  auto colour = RoundTrip(PrimitiveContract<PersistentColor<Guid>>(black),
                          {0x8A, 0x03, 0x08, 0x0A, 0x06, 0x9D, 0x10, 0x00, 0x00, 0x80, 0x3F});
  EXPECT_EQ(colour->Value->a, 1.0f);
}

TEST(PrimitiveContractTest, NullTextAndRecordElementsOfArraysAreDropped) {
  using Texts = std::vector<std::optional<std::string>>;
  // Dropping shifts positions: three texts go in and two come back, with "b" moved from index 2 to
  // index 1.
  auto texts = RoundTrip(PrimitiveContract<std::string[]>(Texts{"a", std::nullopt, "b"}),
                         {0x92, 0x02, 0x06, 0x0A, 0x01, 'a', 0x0A, 0x01, 'b'});
  EXPECT_EQ(*texts->Value, (Texts{"a", "b"}));
  auto colours = PrimitiveContract<>::Create<PersistentColor<std::int64_t>[]>(
      std::vector<std::shared_ptr<PersistentColor<std::int64_t>>>{nullptr,
                                                                  std::make_shared<PersistentColor<std::int64_t>>()});
  EXPECT_EQ(WriteContract(*colours), (Bytes{0xD2, 0x02, 0x02, 0x0A, 0x00}));
}

TEST(PrimitiveContractTest, SecondNumbersReadAndAreNeverWritten) {
  // 0x8A 0x41 is 10 + 65 * 128 = 8330, or field 1041, which reads as the same int64 form that the
  // last line of this test writes under field 27 (0xDA 0x01).
  auto asLong = std::dynamic_pointer_cast<PrimitiveContract<std::int64_t>>(ReadContract({0x8A, 0x41, 0x00}));
  ASSERT_NE(asLong, nullptr);
  EXPECT_EQ(asLong->Value, 0);
  EXPECT_EQ(WriteContract(PrimitiveContract<std::int64_t>(5)), (Bytes{0xDA, 0x01, 0x02, 0x08, 0x05}));
}

TEST(PrimitiveContractTest, ContentWithoutASubtypeFieldCannotCreateAContract) {
  // The third input does hold an int32 subtype field, but an ordinary field comes before it, and
  // the read fails all the same.
  for (const Bytes& bytes : {Bytes{}, Bytes{0x08, 0x01}, Bytes{0x08, 0x01, 0xCA, 0x01, 0x00}}) {
    try {
      ReadContract(bytes);
      ADD_FAILURE() << "read";
    } catch (const VornEngine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Cannot create an instance of Arbelt.QvSL.PrimitiveContract");
    }
  }
}

TEST(PrimitiveContractTest, OneTypedFormNeverBecomesAnother) {
  EXPECT_THROW(ReadContract({0xCA, 0x01, 0x00, 0xAA, 0x02, 0x00}), Formats::WireDataException);
  EXPECT_THROW(ReadContract({0xAA, 0x02, 0x00}, std::make_shared<PrimitiveContract<std::int32_t>>()),
               Formats::WireDataException);
  // The caller's contract of the named form is read into.
  auto given = std::make_shared<PrimitiveContract<std::int32_t>>(9);
  EXPECT_EQ(ReadContract({0xCA, 0x01, 0x00}, given), given);
}

struct UnlistedContract : PrimitiveContract<float> {};

TEST(PrimitiveContractTest, ATypedFormRefusesASubclass) {
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  // The cast hides the subclass from overload choice, so the refusal has to come from a check of
  // the object's runtime type.
  EXPECT_THROW(QvSLTypeModel::Write(static_cast<const PrimitiveContract<>&>(UnlistedContract()), writer),
               VornEngine::InvalidOperationException);
}

template <class E>
Bytes WriteList(const std::vector<E>& list) {
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  QvSLTypeModel::Write(list, writer);
  return bytes;
}

template <class E>
std::shared_ptr<std::vector<E>> ReadList(const Bytes& bytes, std::shared_ptr<std::vector<E>> into = nullptr) {
  Formats::WireReader reader(bytes);
  return QvSLTypeModel::Read(std::move(into), reader);
}

TEST(PrimitiveListTest, ListsWriteEveryEntryUnpackedAndAppendWhatTheyRead) {
  EXPECT_EQ(WriteList(List<std::int32_t>{1, 2, 3}), (Bytes{0x08, 0x01, 0x08, 0x02, 0x08, 0x03}));
  EXPECT_EQ(*ReadList<std::int32_t>({0x0A, 0x03, 0x01, 0x02, 0x03}), (List<std::int32_t>{1, 2, 3}));
  auto given = std::make_shared<List<std::int32_t>>(List<std::int32_t>{1, 2});
  // Field 2 (0x10 0x07) between the entries is skipped, and 4 and 5 go after the 1 and 2 already
  // in the caller's list.
  EXPECT_EQ(*ReadList<std::int32_t>({0x08, 0x04, 0x10, 0x07, 0x08, 0x05}, given), (List<std::int32_t>{1, 2, 4, 5}));
  EXPECT_EQ(WriteList(List<bool>{false}), (Bytes{0x08, 0x00}));
  EXPECT_EQ(WriteList(List<std::string>{""}), (Bytes{0x0A, 0x00}));
  EXPECT_TRUE(ReadList<bool>({})->empty());
  // A byte list is one varint per byte; a length-delimited field reads as a packed run.
  EXPECT_EQ(WriteList(List<std::uint8_t>{7, 200}), (Bytes{0x08, 0x07, 0x08, 0xC8, 0x01}));
  EXPECT_EQ(*ReadList<std::uint8_t>({0x0A, 0x02, 0x07, 0x08}), (List<std::uint8_t>{7, 8}));
  auto colours = ReadList<std::shared_ptr<PersistentColor<std::int64_t>>>({0x0A, 0x00});
  ASSERT_EQ(colours->size(), 1u);
  EXPECT_NE((*colours)[0], nullptr);
}

TEST(PrimitiveListTest, ANullEntryFailsAfterItsHeader) {
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  EXPECT_THROW(QvSLTypeModel::Write(List<std::string>{"a", std::nullopt}, writer), VornEngine::NullReferenceException);
  // The first entry and the second one's 0x0A header are already in the buffer when the null is
  // met, so a failed write leaves partial bytes behind.
  EXPECT_EQ(bytes, (Bytes{0x0A, 0x01, 'a', 0x0A}));
  EXPECT_THROW(WriteList(List<PersistentColor<Guid>>{nullptr}), VornEngine::NullReferenceException);
}

}  // namespace
}  // namespace Arbelt::QvSL
