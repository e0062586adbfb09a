/*
 * Supplies the parts of a streamed value that need no parser, built on the virtual reads a
 * concrete value implements, and the slower name search that FieldMatch::Take falls back on when a
 * member is not the expected next one.
 */
#include "platform/formats/JsonStreamValue.h"

#include "platform/engine/Exceptions.h"
#include "platform/formats/JsonErrors.h"

namespace Formats {

void JsonStreamValue::ThrowKind(const char* expected) { JsonErrors::ThrowKind(expected, Kind(), Path()); }

std::vector<std::uint8_t> JsonStreamValue::AsBytes() {
  const std::string_view text = AsString();
  return JsonErrors::DecodeBase64(
      text, {this, [](const void* value) { return static_cast<const JsonStreamValue*>(value)->Path(); }});
}

void JsonStreamValue::ReadFloatFields(std::span<const std::string_view> names, std::span<float> values,
                                      float ifNull) {
  ForEachField(names, [&](std::size_t field, JsonStreamValue& member) {
    values[field] = member.IsNull() ? ifNull : member.AsFloat();
  });
}

JsonStreamValue::FieldMatch::FieldMatch(std::span<const std::string_view> names) : m_names(names) {
  // Take and Search index bitsets of MAX_FIELDS bits by name position, so a longer list would run
  // past them.
  if (names.size() > MAX_FIELDS) {
    throw VornEngine::ArgumentException("More than " + std::to_string(MAX_FIELDS) + " field names.", "names");
  }
}

std::size_t JsonStreamValue::FieldMatch::Search(std::string_view name) {
  for (std::size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i] != name) continue;
    // A repeated exact name is skipped, so the first one's value stays.
    if (m_readExact[i]) return m_names.size();
    m_readExact[i] = m_read[i] = true;
    m_next = i + 1;
    return i;
  }
  // With the name "x", a member "X" is taken here and a later "x" still replaces it above; after
  // "x", "X" is skipped.
  for (std::size_t i = 0; i < m_names.size(); ++i) {
    if (!JsonErrors::SameName(m_names[i], name)) continue;
    if (m_read[i]) return m_names.size();
    m_read[i] = true;
    m_next = i + 1;
    return i;
  }
  return m_names.size();
}

}  // namespace Formats
