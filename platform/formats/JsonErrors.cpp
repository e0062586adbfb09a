/*
 * Words JSON read failures as FormatException messages that name a place, either a member path or
 * a line and column, and compares member names for the readers. ThrowKind and DecodeBase64 pass
 * their path through Where, so the empty path still reads as a position. DecodeBase64 takes its
 * path deferred and evaluates it only in the catch block.
 */
#include "platform/formats/JsonErrors.h"

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Base64.h"

namespace Formats {

const char* JsonKindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Null: return "null";
    case JsonKind::Bool: return "a boolean";
    case JsonKind::Number: return "a number";
    case JsonKind::String: return "a string";
    case JsonKind::Array: return "an array";
    case JsonKind::Object: return "an object";
  }
  // Reached only by a value outside the enumerators.
  return "a value";
}

}  // namespace Formats

namespace Formats::JsonErrors {

std::string Where(const std::string& path) { return path.empty() ? "the root" : path; }

void ThrowKind(const char* expected, JsonKind found, const std::string& path) {
  throw VornEngine::FormatException("Expected " + std::string(expected) + " at " + Where(path) + ", found " +
                                    JsonKindName(found) + ".");
}

void ThrowMissing(const std::string& path, std::string_view name) {
  throw VornEngine::FormatException("Missing member " + (path.empty() ? "" : path + ".") + std::string(name) + ".");
}

void ThrowSyntax(std::string_view text, const std::string& what, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  throw VornEngine::FormatException("JSON syntax error at line " + std::to_string(line) + ", column " +
                                    std::to_string(offset - lineStart + 1) + ": " + what + ".");
}

std::vector<std::uint8_t> DecodeBase64(std::string_view text, PathOf where) {
  try {
    return Base64::Decode(text);
  } catch (const VornEngine::FormatException& e) {
    throw VornEngine::FormatException(e.Message() + " (at " + Where(where()) + ")");
  }
}

// Bytes outside A to Z compare unchanged, so letters beyond ASCII must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace Formats::JsonErrors
