#include "platform/formats/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonString.h"
#include "platform/formats/Base64.h"
#include "platform/formats/FloatText.h"
#include "platform/formats/JsonNumber.h"

namespace Formats {

using VornEngine::InvalidOperationException;

// ---- Structure ----

void JsonWriter::BeginObject() { Open(false, '{'); }
void JsonWriter::EndObject() { Close(false, '}'); }
void JsonWriter::BeginArray() { Open(true, '['); }
void JsonWriter::EndArray() { Close(true, ']'); }

void JsonWriter::Key(std::string_view name) {
  if (m_frames.empty() || m_frames.back().isArray) throw InvalidOperationException("A JSON key outside an object.");
  if (m_keyPending) throw InvalidOperationException("Two JSON keys in a row at " + Path() + ".");
  MakeRoom();
  Frame& frame = m_frames.back();
  // Most keys are short plain ASCII, which need no escaping: written with their separators in one piece.
  constexpr std::size_t kShortKey = 64;
  if (name.size() <= kShortKey && std::all_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
      })) {
    char piece[kShortKey + 4];
    char* end = piece;
    if (frame.count > 0) *end++ = ',';
    *end++ = '"';
    frame.keyAt = m_text.size() + static_cast<std::size_t>(end - piece);
    frame.keySize = name.size();
    frame.keyCopy.clear();
    std::memcpy(end, name.data(), name.size());
    end += name.size();
    *end++ = '"';
    *end++ = ':';
    m_text.append(piece, static_cast<std::size_t>(end - piece));
    m_keyPending = true;
    return;
  }
  const Mark mark = Save();
  if (frame.count > 0) m_text += ',';
  const std::size_t at = m_text.size();
  try {
    VornEngine::AppendJsonString(m_text, name);
  } catch (...) {
    Restore(mark);
    throw;
  }
  // Escaping only ever lengthens, so a quoted text of the key's own length is the key itself.
  if (m_text.size() - at == name.size() + 2) {
    frame.keyAt = at + 1;
    frame.keySize = name.size();
    frame.keyCopy.clear();
  } else {
    frame.keyCopy.assign(name);
  }
  m_text += ':';
  m_keyPending = true;
}

void JsonWriter::Open(bool isArray, char bracket) {
  BeforeValue();
  m_text += bracket;
  m_frames.push_back(Frame{isArray, 0});
}

void JsonWriter::Close(bool isArray, char bracket) {
  if (m_frames.empty() || m_frames.back().isArray != isArray) {
    throw InvalidOperationException(isArray ? "EndArray without an open array." : "EndObject without an open object.");
  }
  if (m_keyPending) throw InvalidOperationException("EndObject while the key " + Path() + " waits for its value.");
  m_frames.pop_back();
  m_text += bracket;
}

// ---- Values ----

void JsonWriter::String(std::string_view text) {
  const Mark mark = Save();
  BeforeValue();
  try {
    VornEngine::AppendJsonString(m_text, text);
  } catch (...) {
    Restore(mark);
    throw;
  }
}

void JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_text.append(buffer, result.ptr);
}

void JsonWriter::Number(std::string_view text) {
  if (!JsonNumber::IsValid(text)) {
    throw VornEngine::ArgumentException("'" + std::string(text) + "' is not a JSON number.", "text");
  }
  BeforeValue();
  m_text.append(text);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  m_text += value ? "true" : "false";
}

void JsonWriter::Float(float value) {
  if (!std::isfinite(value)) {
    VornEngine::Debug::LogWarning("JSON: the non-finite float at " + Path() + " is written as 0.0.");
    value = 0.0f;
  }
  BeforeValue();
  FloatText::AppendTo(m_text, value);
}

void JsonWriter::Bytes(std::span<const std::uint8_t> bytes) {
  BeforeValue();
  m_text += '"';
  Base64::AppendEncoded(m_text, bytes);
  m_text += '"';
}

void JsonWriter::Null() {
  BeforeValue();
  m_text += "null";
}

// Documents reach tens of MB, and every time the text outgrows its buffer all of it is copied into fresh memory,
// whose pages the system must first hand out. Growing to three times the text, not the string's own two, copies
// half as much in all, for a buffer at most three times the text. Long strings still grow the buffer the string's
// own way.
void JsonWriter::MakeRoom() {
  constexpr std::size_t kFirstBuffer = 4096;
  if (m_text.capacity() - m_text.size() < kRoom) m_text.reserve(std::max(kFirstBuffer, m_text.size() * 3));
}

// The room every write asks for comes on top, so that a text of exactly that length never grows the buffer.
void JsonWriter::Reserve(std::size_t bytes) { m_text.reserve(bytes + kRoom); }

JsonWriter::Mark JsonWriter::Save() const {
  return {m_text.size(), m_frames.empty() ? 0 : m_frames.back().count, m_keyPending, m_hasRoot};
}

void JsonWriter::Restore(const Mark& mark) {
  m_text.resize(mark.textSize);
  if (!m_frames.empty()) m_frames.back().count = mark.count;
  m_keyPending = mark.keyPending;
  m_hasRoot = mark.hasRoot;
}

// Inside an object a value must follow its key; inside an array values are separated; at the top only one value.
void JsonWriter::BeforeValue() {
  MakeRoom();
  if (m_frames.empty()) {
    if (m_hasRoot) throw InvalidOperationException("A second top-level JSON value.");
    m_hasRoot = true;
    return;
  }
  Frame& frame = m_frames.back();
  if (frame.isArray) {
    if (frame.count > 0) m_text += ',';
  } else {
    if (!m_keyPending) throw InvalidOperationException("A JSON value inside an object needs a key, at " + Path() + ".");
    m_keyPending = false;
  }
  ++frame.count;
}

// ---- Result ----

std::string JsonWriter::TakeText() {
  std::string text = std::move(m_text);
  m_text.clear();
  m_frames.clear();
  m_keyPending = false;
  m_hasRoot = false;
  return text;
}

std::string_view JsonWriter::KeyOf(const Frame& frame) const {
  if (!frame.keyCopy.empty()) return frame.keyCopy;
  return std::string_view(m_text).substr(frame.keyAt, frame.keySize);
}

std::string JsonWriter::Path() const {
  std::string path;
  for (std::size_t i = 0; i < m_frames.size(); ++i) {
    const Frame& frame = m_frames[i];
    if (frame.isArray) {
      // An enclosing array has counted the value we are inside; the innermost one names the value to come.
      bool innermost = i + 1 == m_frames.size();
      std::size_t index = innermost || frame.count == 0 ? frame.count : frame.count - 1;
      path += '[' + std::to_string(index) + ']';
    } else if (const std::string_view key = KeyOf(frame); !key.empty()) {
      if (!path.empty()) path += '.';
      path += key;
    }
  }
  return path;
}

}  // namespace Formats
