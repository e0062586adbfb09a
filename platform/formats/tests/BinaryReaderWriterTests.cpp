/*
 * Pins the binary format by comparing written bytes with literal ones, then reads the same bytes
 * back in the order they were written. The values carry no type marks in the bytes, so the reads
 * must mirror the writes. The last test feeds damaged bytes to the reader and checks both the
 * exception type and the offset in its message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/formats/Guid.h"

namespace Formats {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The writer appends to the local vector, which is returned once the callback has made its calls.
Bytes Written(const std::function<void(BinaryWriter&)>& write) {
  Bytes bytes;
  BinaryWriter writer(bytes);
  write(writer);
  return bytes;
}

TEST(BinaryReaderWriterTest, EveryKindWritesItsLittleEndianBytesAndReadsBack) {
  const Guid guid = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
  const std::string longText(200, 'x');
  const Bytes bytes = Written([&](BinaryWriter& writer) {
    writer.WriteInt32(0x12344321);
    writer.WriteInt32(-2);
    writer.WriteSingle(1.5f);
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
    writer.WriteString("h\xC3\xA9");
    writer.WriteString(longText);
    writer.WriteGuid(guid);
    writer.WriteBytes(Bytes{9, 8});
  });
  // 19 bytes: two ints (8), the float (4), two booleans (2), the short text with its length (1 +
  // 3), and the first length byte of the long text. The short text's length is 3 because it counts
  // UTF-8 bytes, not characters.
  const Bytes head(bytes.begin(), bytes.begin() + 19);
  EXPECT_EQ(head, (Bytes{0x21, 0x43, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 1, 0, 3, 'h', 0xC3,
                         0xA9, 0xC8}));
  EXPECT_EQ(bytes[19], 0x01);  // 200 in 7-bit groups: C8 01

  BinaryReader reader(bytes);
  EXPECT_EQ(reader.ReadInt32(), 0x12344321);
  EXPECT_EQ(reader.ReadInt32(), -2);
  EXPECT_EQ(reader.ReadSingle(), 1.5f);
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_FALSE(reader.ReadBoolean());
  EXPECT_EQ(reader.ReadString(), "h\xC3\xA9");
  EXPECT_EQ(reader.ReadString(), longText);
  // Noted before the read so that the stored bytes can be checked: the first group, 00112233, lies
  // in little-endian order.
  const std::size_t guidAt = reader.Position();
  EXPECT_EQ(reader.ReadGuid(), guid);
  EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(guidAt), bytes.begin() + static_cast<long>(guidAt) + 4),
            (Bytes{0x33, 0x22, 0x11, 0x00}));
  EXPECT_EQ(reader.ReadBytes(2), (Bytes{9, 8}));
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_THROW(reader.ReadInt32(), VornEngine::EndOfStreamException);
}

TEST(BinaryReaderWriterTest, ArraysKeepNullEmptyAndTheirElements) {
  const Bytes bytes = Written([](BinaryWriter& writer) {
    writer.WriteInt32Array(std::nullopt);
    writer.WriteInt32Array(std::vector<std::int32_t>{});
    writer.WriteInt32Array(std::vector<std::int32_t>{3, -4});
    writer.WriteArray(std::optional<std::vector<std::string>>({"a", ""}),
                      [](BinaryWriter& w, const std::string& text) { w.WriteString(text); });
  });
  // Null is written as a count of -1 and an empty array as a count of 0, which is how the reader
  // tells them apart.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  BinaryReader reader(bytes);
  EXPECT_EQ(reader.ReadInt32Array(), std::nullopt);
  EXPECT_EQ(reader.ReadInt32Array(), std::vector<std::int32_t>{});
  EXPECT_EQ(reader.ReadInt32Array(), (std::vector<std::int32_t>{3, -4}));
  EXPECT_EQ(reader.ReadArray<std::string>(1, [](BinaryReader& r) { return r.ReadString(); }),
            (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(BinaryReaderWriterTest, HostileCountsLengthsAndBooleansAreRefusedNamingTheOffset) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::function<void(BinaryReader&)> read;
    // Data that contradicts itself must give InvalidDataException, and data that merely stops must
    // give EndOfStreamException.
    bool invalidData;  // else the end of the data
    const char* offsetText;
  };
  auto int32Array = [](BinaryReader& reader) { reader.ReadInt32Array(); };
  // A refused count or length is reported at its own start: -2 after one byte read gives offset 1.
  // A count of 2 with four bytes left must fail there, not at the second element. Data that stops
  // is reported where the unfinished read began, so the length byte 0x80, which promises another
  // byte, gives offset 1.
  const Case cases[] = {
      {"count below -1",
       {0, 0xFE, 0xFF, 0xFF, 0xFF},
       [](BinaryReader& r) {
         r.ReadBytes(1);
         r.ReadInt32Array();
       },
       true,
       "offset 1"},
      {"count past the bytes left", {2, 0, 0, 0, 1, 0, 0, 0}, int32Array, true, "offset 0"},
      {"huge count", {0xFF, 0xFF, 0xFF, 0x7F}, int32Array, true, "offset 0"},
      {"text past the end", {5, 'a', 'b'}, [](BinaryReader& r) { r.ReadString(); }, true, "offset 0"},
      {"text length beyond 32 bits",
       {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
       [](BinaryReader& r) { r.ReadString(); },
       true,
       "offset 0"},
      {"boolean of 2", {2}, [](BinaryReader& r) { r.ReadBoolean(); }, true, "offset 0"},
      {"truncated int", {1, 2, 3}, [](BinaryReader& r) { r.ReadInt32(); }, false, "offset 0"},
      {"truncated text length", {0x80}, [](BinaryReader& r) { r.ReadString(); }, false, "offset 1"},
      {"truncated element",
       {1, 0, 0, 0, 7},
       [](BinaryReader& r) { r.ReadArray<std::int32_t>(1, [](BinaryReader& e) { return e.ReadInt32(); }); },
       false,
       "offset 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryReader reader(c.bytes);
    try {
      c.read(reader);
      // This records a failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << "nothing thrown";
    } catch (const VornEngine::InvalidDataException& e) {
      // Each handler checks the flag, so an exception of the other kind fails the case even when
      // its offset is right.
      EXPECT_TRUE(c.invalidData) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.offsetText), std::string::npos) << e.what();
    } catch (const VornEngine::EndOfStreamException& e) {
      EXPECT_FALSE(c.invalidData) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.offsetText), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace Formats
