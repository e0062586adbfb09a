#pragma once
// Reads JSON into a JsonDocument. The text must be strict JSON and valid UTF-8; a leading BOM is skipped, and an
// empty or white-space-only text reads as null, like "null". Nesting deeper than 512 is refused.
//
// A syntax error throws FormatException with its line and column (1-based, columns in bytes).

#include <cstddef>
#include <string_view>

#include "platform/formats/JsonDocument.h"

namespace Formats {

class JsonReader {
 public:
  static constexpr int MAX_DEPTH = 512;

  static JsonDocument Read(std::string_view text);

 private:
  class Builder;
};

}  // namespace Formats
