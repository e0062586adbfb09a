/*
 * Picks a palette colour from a hash of the id and stores nothing; different ids can share a
 * colour.
 */
#include "core/InstanceIDToColor.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/Colors.h"
#include "platform/formats/Md5.h"

namespace Arbelt::QvCommon {

VornEngine::Color32 InstanceIDToColor::Convert(int instanceId) {
  // Unsigned, so a negative id splits into bytes by plain shifts: -1 gives four bytes of 255.
  const auto id = static_cast<std::uint32_t>(instanceId);
  const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                                          static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 24)};
  const Formats::Md5::Digest digest = Formats::Md5::Hash(bytes);
  const auto word = static_cast<std::uint32_t>(digest[0]) | static_cast<std::uint32_t>(digest[1]) << 8 |
                    static_cast<std::uint32_t>(digest[2]) << 16 | static_cast<std::uint32_t>(digest[3]) << 24;
  // In 64 bits: the absolute value of the smallest 32-bit integer does not fit in 32.
  const std::int64_t value = static_cast<std::int32_t>(word);
  // The absolute value keeps the index from going negative: -25 gives 25 % 22 = 3.
  return Colors::Kellys[static_cast<std::size_t>(std::llabs(value) % static_cast<std::int64_t>(Colors::Kellys.size()))];
}

}  // namespace Arbelt::QvCommon
