#pragma once
// Base64 with the standard alphabet and "=" padding: byte arrays inside saved documents and exported projects.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Formats::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
void AppendEncoded(std::string& out, std::span<const std::uint8_t> bytes);
// ASCII white space is skipped anywhere. Any other character outside the alphabet, misplaced or missing padding,
// or a length that is not a whole number of 4-character groups throws FormatException.
std::vector<std::uint8_t> Decode(std::string_view text);

}  // namespace Formats::Base64
