#include "platform/engine/CompactJsonWriter.h"

#include <charconv>
#include <cmath>

#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonString.h"

namespace VornEngine {

// ---- Structure ----

void CompactJsonWriter::BeginObject() {
  BeforeValue();
  m_text += '{';
  m_objectIsEmpty.push_back(true);
}

void CompactJsonWriter::EndObject() {
  if (m_objectIsEmpty.empty()) throw InvalidOperationException("EndObject without an open object.");
  if (m_keyWritten) throw InvalidOperationException("EndObject while a key waits for its value.");
  m_objectIsEmpty.pop_back();
  m_text += '}';
}

void CompactJsonWriter::Key(std::string_view name) {
  if (m_objectIsEmpty.empty()) throw InvalidOperationException("A key outside an object.");
  if (m_keyWritten) throw InvalidOperationException("Two keys in a row.");
  if (!m_objectIsEmpty.back()) m_text += ',';
  m_objectIsEmpty.back() = false;
  AppendJsonString(m_text, name);
  m_text += ':';
  m_keyWritten = true;
}

// ---- Values ----

void CompactJsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendJsonString(m_text, text);
}

void CompactJsonWriter::Int(std::int64_t value) {
  BeforeValue();
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_text.append(buffer, result.ptr);
}

void CompactJsonWriter::Float(float value) {
  if (!std::isfinite(value)) throw ArgumentException("JSON cannot hold an infinite or NaN number.", "value");
  BeforeValue();
  // The float overload without a precision gives the shortest text that reads back to exactly this float.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_text.append(buffer, result.ptr);
}

// Inside an object each value needs its key; at the top level the caller writes the one value the text holds.
void CompactJsonWriter::BeforeValue() {
  if (!m_objectIsEmpty.empty() && !m_keyWritten)
    throw InvalidOperationException("A value inside an object needs a key.");
  m_keyWritten = false;
}


}  // namespace VornEngine
