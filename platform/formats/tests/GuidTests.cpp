/*
 * Pins down the text and byte forms of a Guid, the text its parser refuses, and the version 4
 * values that NewGuid makes.
 */
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"

namespace {

using Formats::Guid;

TEST(GuidTest, TextFormsAndByteOrder) {
  Guid guid = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
  EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(guid.ToString('N'), "00112233445566778899aabbccddeeff");
  EXPECT_EQ(Guid::Parse("00112233445566778899AaBbCcDdEeFf"), guid);
  // The first three groups are stored little-endian, so 00112233 becomes 33 22 11 00 and 4455
  // becomes 55 44, while the last eight bytes keep the order of the text.
  const std::array<std::uint8_t, 16> bytes = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                              0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  EXPECT_EQ(guid.ToBytes(), bytes);
  EXPECT_EQ(Guid::FromBytes(bytes), guid);
  EXPECT_THROW(guid.ToString('B'), VornEngine::ArgumentException);
}

TEST(GuidTest, RefusesMalformedText) {
  const char* bad[] = {"", "00112233-4455-6677-8899-aabbccddeef", "001122334455667788-99aabbccddeeff",
                       "00112233-4455-6677-8899-aabbccddeefg", "{00112233-4455-6677-8899-aabbccddeeff}",
                       "00112233_4455_6677_8899_aabbccddeeff", "0011223344556677 8899aabbccddeeff"};
  for (const char* text : bad) {
    EXPECT_FALSE(Guid::TryParse(text)) << text;
    EXPECT_THROW(Guid::Parse(text), VornEngine::FormatException) << text;
  }
}

TEST(GuidTest, NewGuidsAreRandomVersion4AndHashable) {
  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_EQ(Guid().ToString('N'), std::string(32, '0'));
  std::unordered_set<Guid> seen;
  std::set<Guid> ordered;
  for (int i = 0; i < 1000; ++i) {
    Guid guid = Guid::NewGuid();
    EXPECT_FALSE(guid.IsEmpty());
    // Index 14 is the first digit of the third group (8 digits, hyphen, 4 digits, hyphen), where a
    // GUID carries its version.
    EXPECT_EQ(guid.ToString()[14], '4');
    seen.insert(guid);
    ordered.insert(guid);
  }
  EXPECT_EQ(seen.size(), 1000u);
  // Ordering follows the text.
  EXPECT_LT(ordered.begin()->ToString(), std::prev(ordered.end())->ToString());
  // Comparing the stored bytes would reverse this pair: little-endian storage puts FF first on the
  // left and 00 first on the right.
  EXPECT_LT(Guid::Parse("0fffffff-ffff-ffff-ffff-ffffffffffff"), Guid::Parse("10000000-0000-0000-0000-000000000000"));
}

}  // namespace
