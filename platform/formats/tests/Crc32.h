#pragma once
// CRC-32 (the zip and PNG polynomial), for tests that build files by hand.

#include <cstdint>
#include <vector>

namespace Formats::Testing {

inline std::uint32_t Crc32(const std::vector<std::uint8_t>& data) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::uint8_t byte : data) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

}  // namespace Formats::Testing
