#pragma once
// MD5 digests for content keys (thumbnails, imported textures). Not for security.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Formats::Md5 {

using Digest = std::array<std::uint8_t, 16>;

Digest Hash(std::span<const std::uint8_t> bytes);
// The digest as 32 lower-case hex digits.
std::string HashHex(std::span<const std::uint8_t> bytes);

}  // namespace Formats::Md5
