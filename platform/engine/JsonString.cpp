#include "platform/engine/JsonString.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"

namespace VornEngine {

void AppendJsonString(std::string& out, std::string_view text) {
  // Most texts (member names above all) are plain ASCII with nothing to escape: those take one pass and one copy.
  std::size_t plain = 0;
  while (plain < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[plain]);
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
    ++plain;
  }
  out += '"';
  if (plain == text.size()) {
    out.append(text);
    out += '"';
    return;
  }
  // The plain ASCII start is valid UTF-8 and ends before a whole character.
  if (!Utf8::IsValid(text.substr(plain))) {
    out.pop_back();
    throw ArgumentException("JSON text must be valid UTF-8.", "text");
  }
  static constexpr char HEX[] = "0123456789abcdef";
  // Runs of plain bytes are copied whole; only the bytes JSON requires are escaped.
  std::size_t plainStart = 0;
  for (std::size_t i = plain; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plainStart, i - plainStart);
    plainStart = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += HEX[c >> 4];
        out += HEX[c & 0xF];
    }
  }
  out.append(text, plainStart);
  out += '"';
}

}  // namespace VornEngine
