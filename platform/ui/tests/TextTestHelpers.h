#pragma once
// Reading a layout back as text, for the text tests.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextLayout.h"

namespace VornEngine::UI::TextTesting {

// Each line's characters, the line break left out.
inline std::vector<std::string> LineTexts(const TextLayout& layout, std::string_view text) {
  std::vector<std::string> lines;
  for (const auto& line : layout.lines) {
    const auto begin = layout.characters[line.startCharIdx].byteIndex;
    const auto end = layout.characters[line.endCharIdx].byteIndex;
    std::string part(text.substr(begin, end - begin));
    if (!part.empty() && part.back() == '\n') part.pop_back();
    lines.push_back(part);
  }
  return lines;
}

// The quads of drawn characters (strokes and the ellipsis left out).
inline int GlyphQuadCount(const TextLayout& layout) {
  int count = 0;
  for (const auto& quad : layout.quads) count += quad.character >= 0 ? 1 : 0;
  return count;
}

}  // namespace VornEngine::UI::TextTesting
