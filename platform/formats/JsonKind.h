#pragma once
// The kinds of JSON value, and how readers name them in their errors.

#include <cstdint>

namespace Formats {

enum class JsonKind : std::uint8_t { Null, Bool, Number, String, Array, Object };

// "null", "a boolean", "a number", "a string", "an array", "an object".
const char* JsonKindName(JsonKind kind);

}  // namespace Formats
