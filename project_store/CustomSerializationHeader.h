#pragma once
// The twelve bytes that start a record's own binary block: magic, version and a reserved word, each a
// little-endian int32. Only the magic tells a block from other bytes; the version and the reserved word are kept as
// read.

#include <cstdint>

#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"

namespace Arbelt::QvSL {

struct CustomSerializationHeader {
  static constexpr std::int32_t DEFAULT_MAGIC = 0x12344321;
  static constexpr std::int32_t DEFAULT_VERSION = 0xE0;

  std::int32_t Magic = DEFAULT_MAGIC;
  std::int32_t Version = DEFAULT_VERSION;
  std::int32_t Reserved = 0;

  static constexpr CustomSerializationHeader Default() { return {}; }
  bool IsValid() const { return Magic == DEFAULT_MAGIC; }

  void Write(Formats::BinaryWriter& writer) const {
    writer.WriteInt32(Magic);
    writer.WriteInt32(Version);
    writer.WriteInt32(Reserved);
  }
  // EndOfStreamException when fewer than twelve bytes remain.
  static CustomSerializationHeader Read(Formats::BinaryReader& reader) {
    CustomSerializationHeader header;
    header.Magic = reader.ReadInt32();
    header.Version = reader.ReadInt32();
    header.Reserved = reader.ReadInt32();
    return header;
  }
};

}  // namespace Arbelt::QvSL
