#pragma once
// A read-only view of one value in a JsonDocument: what a record's FromJson(const JsonNode&) reads. It is a small
// handle, copied freely, and valid only while its document lives.
//
// Reading follows the tolerant rules of saved documents: Find ignores ASCII case (an exact-case member wins, else
// the first match), unknown members and any member order are fine. A value of the wrong kind throws FormatException
// naming its member path ("State.Cube~1.Positions[3].x"); a number too large for the type asked for throws
// OverflowException.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/JsonKind.h"

namespace Formats {

class JsonDocument;

class JsonNode {
 public:
  // ---- Kind ----
  JsonKind Kind() const;
  bool IsNull() const { return Kind() == JsonKind::Null; }
  bool IsNumber() const { return Kind() == JsonKind::Number; }
  bool IsString() const { return Kind() == JsonKind::String; }
  bool IsArray() const { return Kind() == JsonKind::Array; }
  bool IsObject() const { return Kind() == JsonKind::Object; }
  // Throws FormatException naming the path when the value is of another kind ("an object", "an array", …).
  void ExpectKind(JsonKind kind, const char* expected) const;

  // ---- Scalars ----
  bool AsBool() const;
  // Parsed straight from the text to float (never through double), so a written float reads back bit-exact.
  // A magnitude too small for a float reads as zero of its sign.
  float AsFloat() const;
  double AsDouble() const;
  // An integral number (3, -7, 3.0, 1E+02) in the type's range.
  std::int32_t AsInt32() const;
  std::int64_t AsInt64() const;
  std::string_view AsString() const;
  // A string holding standard Base64.
  std::vector<std::uint8_t> AsBytes() const;
  // A number's text as written.
  std::string_view RawNumber() const;

  // ---- Arrays and objects ----
  // Items of an array or members of an object; 0 for a scalar.
  std::size_t Size() const;
  // An array's item, or an object's member value, by position (ArgumentOutOfRangeException past the end).
  JsonNode At(std::size_t index) const;
  JsonNode operator[](std::size_t index) const { return At(index); }
  // The member name, when this value sits in an object; else empty.
  std::string_view Name() const;
  // The member of an object by name, ignoring ASCII case; none when absent or when this is no object.
  std::optional<JsonNode> Find(std::string_view name) const;
  // As Find, but a missing member throws FormatException naming the path.
  JsonNode Required(std::string_view name) const;

  // ---- Position ----
  // The member path from the root: names joined by "." and array positions in "[i]"; empty for the root.
  std::string Path() const;

 private:
  friend class JsonDocument;
  JsonNode(const JsonDocument* document, std::uint32_t index) : m_document(document), m_index(index) {}

  [[noreturn]] void ThrowKind(const char* expected) const;

  const JsonDocument* m_document;
  std::uint32_t m_index;
};

}  // namespace Formats
