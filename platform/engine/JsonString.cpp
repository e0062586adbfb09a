#include "platform/engine/JsonString.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"

namespace VornEngine {

void AppendJsonString(std::string& out, std::string_view text) {
  if (!Utf8::IsValid(text)) throw ArgumentException("JSON text must be valid UTF-8.", "text");
  static constexpr char HEX[] = "0123456789abcdef";
  out += '"';
  // Runs of plain bytes are copied whole; only the bytes JSON requires are escaped.
  std::size_t plainStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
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
