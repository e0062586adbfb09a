#pragma once
// Reads JSON into a JsonDocument. The text must be strict JSON and valid UTF-8; a leading BOM is skipped, and an
// empty or white-space-only text reads as null, like "null". Nesting deeper than 512 is refused.
//
// A syntax error throws FormatException with its line and column (1-based, columns in bytes), at the first fault
// of the text, with the texts and positions JsonStreamReader gives (faults of the text as a whole, such as invalid
// UTF-8, come first). Every value takes a 12-byte node of its own, so a text of tiny values takes up to some 8 times
// its size; a text over MAX_INPUT_BYTES is refused unread (InvalidDataException), and larger texts are read into
// records through JsonStreamReader.

#include <cstddef>
#include <string_view>

#include "platform/formats/JsonDocument.h"

namespace Formats {

class JsonReader {
 public:
  static constexpr int MAX_DEPTH = 512;
  static constexpr std::size_t MAX_INPUT_BYTES = std::size_t{64} << 20;

  static JsonDocument Read(std::string_view text);

 private:
  class Builder;
};

}  // namespace Formats
