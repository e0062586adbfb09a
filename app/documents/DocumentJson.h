#pragma once
// The few reading and writing steps every document record shares: a member written under its key, and a member
// read with the value it takes when it is missing or null (the writer leaves null members out, so both mean "not
// stored"). A value of the wrong kind throws FormatException naming its path.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/formats/JsonNode.h"
#include "platform/formats/JsonWriter.h"

namespace Tavrin::DocumentJson {

// ---- Writing ----
inline void Write(Formats::JsonWriter& writer, std::string_view key, float value) {
  writer.Key(key);
  writer.Float(value);
}
inline void Write(Formats::JsonWriter& writer, std::string_view key, int value) {
  writer.Key(key);
  writer.Int(value);
}
inline void Write(Formats::JsonWriter& writer, std::string_view key, bool value) {
  writer.Key(key);
  writer.Bool(value);
}
template <class Record>
void WriteRecord(Formats::JsonWriter& writer, std::string_view key, const Record& record) {
  writer.Key(key);
  record.ToJson(writer);
}

// ---- Reading ----
// The member, or none when it is missing or null; the node must be an object.
std::optional<Formats::JsonNode> Member(const Formats::JsonNode& object, std::string_view name);
// The member, which must be there and be an array.
Formats::JsonNode RequiredArray(const Formats::JsonNode& object, std::string_view name);
float FloatOr(const Formats::JsonNode& object, std::string_view name, float fallback);
int IntOr(const Formats::JsonNode& object, std::string_view name, int fallback);
bool BoolOr(const Formats::JsonNode& object, std::string_view name, bool fallback);

}  // namespace Tavrin::DocumentJson
