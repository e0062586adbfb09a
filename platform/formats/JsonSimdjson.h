#pragma once
// The simdjson steps of the stream reader: faults turned into FormatException with line and column, the checks
// around the top-level value. Only the reader's own file includes it (it brings in simdjson).

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"
#include "platform/formats/JsonErrors.h"

namespace Formats::JsonSimdjson {

// Offsets in simdjson's index, and in the node table, are 32-bit.
inline void CheckSize(std::string_view text) {
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
    throw VornEngine::InvalidDataException("A JSON text of " + std::to_string(text.size()) + " bytes is too large.");
  }
}

inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// simdjson hands a value's token over with the white space after it.
inline std::string_view TrimEnd(std::string_view token) {
  while (!token.empty() && IsSpace(token.back())) token.remove_suffix(1);
  return token;
}

// simdjson's text without its closing full stop.
inline std::string Message(simdjson::error_code error) {
  std::string message = simdjson::error_message(error);
  if (message.ends_with('.')) message.pop_back();
  return message;
}

[[noreturn]] inline void FailAt(std::string_view text, const std::string& what, const char* location) {
  JsonErrors::ThrowSyntax(text, what, static_cast<std::size_t>(location - text.data()));
}

// A fault at the value, where simdjson stands.
template <class V>
[[noreturn]] void Fail(std::string_view text, const std::string& what, V& value) {
  const char* location = nullptr;
  if (value.current_location().get(location) != simdjson::SUCCESS) location = text.data() + text.size();
  FailAt(text, what, location);
}

// Kept out of line, so that the check below stays a compare where each step of a read makes it.
template <class V>
[[noreturn, gnu::noinline, gnu::cold]] void Refuse(std::string_view text, simdjson::error_code error, V& value) {
  if (error == simdjson::UTF8_ERROR) FailAt(text, "invalid UTF-8", text.data() + VornEngine::Utf8::FindInvalid(text));
  if (error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT) FailAt(text, Message(error), text.data() + text.size());
  Fail(text, Message(error), value);
}

template <class V>
void Check(std::string_view text, simdjson::error_code error, V& value) {
  if (error != simdjson::SUCCESS) [[unlikely]] Refuse(text, error, value);
}

// The result of starting to read the text, whose value begins at start.
inline void CheckStart(std::string_view text, simdjson::error_code error, std::size_t start) {
  if (error == simdjson::UTF8_ERROR) FailAt(text, "invalid UTF-8", text.data() + VornEngine::Utf8::FindInvalid(text));
  if (error) {
    // Stage one finds unclosed brackets and strings only at the end of the text.
    const bool atEnd = error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT || error == simdjson::UNCLOSED_STRING;
    FailAt(text, Message(error), text.data() + (atEnd ? text.size() : start));
  }
}

// Nothing but white space may follow the top-level value. A root number or null is left unconsumed, so its end is
// found from its text (scalarLength, 0 for any other value).
inline void ExpectEnd(std::string_view text, std::size_t start, std::size_t scalarLength,
                      simdjson::ondemand::document& root) {
  const char* rest = nullptr;
  if (scalarLength > 0) {
    rest = text.data() + start + scalarLength;
    while (rest < text.data() + text.size() && IsSpace(*rest)) ++rest;
    if (rest == text.data() + text.size()) return;
  } else if (root.current_location().get(rest) != simdjson::SUCCESS) {
    return;
  }
  FailAt(text, "unexpected text after the value", rest);
}

}  // namespace Formats::JsonSimdjson
