#pragma once
// The wire types of a protocol-buffers field header (its low three bits).

#include <cstdint>

namespace Formats {

enum class WireType : std::uint8_t {
  Varint = 0,
  Fixed64 = 1,
  LengthDelimited = 2,
  StartGroup = 3,
  EndGroup = 4,
  Fixed32 = 5,
};

// "Varint", "Fixed64", …; "6" or "7" for the two numbers that name no wire type.
const char* WireTypeName(WireType type);

}  // namespace Formats
