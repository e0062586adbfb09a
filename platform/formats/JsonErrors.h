#pragma once
// The errors both JSON readers throw, worded alike, and the member rules they share. A path names a value from the
// root ("State.Cube~1.Positions[3].x"; empty for the root itself); it is only built when an error is thrown.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/JsonKind.h"

namespace Formats::JsonErrors {

// Where a value sits, asked for only when an error is thrown.
struct PathOf {
  const void* value;
  std::string (*path)(const void* value);
  std::string operator()() const { return path(value); }
};

// "the root" for the empty path.
std::string Where(const std::string& path);

// FormatException "Expected <expected> at <path>, found <kind>."
[[noreturn]] void ThrowKind(const char* expected, JsonKind found, const std::string& path);
// FormatException "Missing member <path>.<name>."
[[noreturn]] void ThrowMissing(const std::string& path, std::string_view name);
// FormatException "JSON syntax error at line L, column C: <what>." for a byte offset of the text.
[[noreturn]] void ThrowSyntax(std::string_view text, const std::string& what, std::size_t offset);

// A string holding standard Base64; a malformed one throws FormatException naming the path.
std::vector<std::uint8_t> DecodeBase64(std::string_view text, PathOf where);

// Member names match ignoring ASCII case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace Formats::JsonErrors
