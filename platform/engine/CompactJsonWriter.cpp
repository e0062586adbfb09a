#include "platform/engine/CompactJsonWriter.h"

#include "platform/engine/Utf8.h"

#include <charconv>
#include <cmath>

#include "platform/engine/Exceptions.h"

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
  AppendQuoted(name);
  m_text += ':';
  m_keyWritten = true;
}

// ---- Values ----

void CompactJsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendQuoted(text);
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

void CompactJsonWriter::AppendQuoted(std::string_view text) {
  if (!Utf8::IsValid(text)) throw ArgumentException("JSON text must be valid UTF-8.", "text");
  static constexpr char HEX[] = "0123456789abcdef";
  m_text += '"';
  for (char c : text) {
    switch (c) {
      case '"': m_text += "\\\""; break;
      case '\\': m_text += "\\\\"; break;
      case '\b': m_text += "\\b"; break;
      case '\f': m_text += "\\f"; break;
      case '\n': m_text += "\\n"; break;
      case '\r': m_text += "\\r"; break;
      case '\t': m_text += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          m_text += "\\u00";
          m_text += HEX[(c >> 4) & 0xF];
          m_text += HEX[c & 0xF];
        } else {
          m_text += c;
        }
    }
  }
  m_text += '"';
}

}  // namespace VornEngine
