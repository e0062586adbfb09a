#include "platform/engine/CompactJsonWriter.h"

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
  if (!m_objectIsEmpty.empty() && !m_keyWritten) throw InvalidOperationException("A value inside an object needs a key.");
  m_keyWritten = false;
}

void CompactJsonWriter::AppendQuoted(std::string_view text) {
  if (!IsValidUtf8(text)) throw ArgumentException("JSON text must be valid UTF-8.", "text");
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

// ---- Text rules ----

bool CompactJsonWriter::IsValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    int length;
    // The bounds of the second byte rule out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (end - p < length) return false;
    if (p[1] < low || p[1] > high) return false;
    for (int i = 2; i < length; ++i) {
      if (p[i] < 0x80 || p[i] > 0xBF) return false;
    }
    p += length;
  }
  return true;
}

}  // namespace VornEngine
