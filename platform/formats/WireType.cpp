/*
 * Turns a wire type into constant text for messages; when no case matches, 6 gives "6" and
 * anything else gives "7".
 */
#include "platform/formats/WireType.h"

namespace Formats {

const char* WireTypeName(WireType type) {
  switch (type) {
    case WireType::Varint: return "Varint";
    case WireType::Fixed64: return "Fixed64";
    case WireType::LengthDelimited: return "LengthDelimited";
    case WireType::StartGroup: return "StartGroup";
    case WireType::EndGroup: return "EndGroup";
    case WireType::Fixed32: return "Fixed32";
  }
  return static_cast<std::uint8_t>(type) == 6 ? "6" : "7";
}

}  // namespace Formats
