#pragma once
// Splits marked-up text into spans of one style and the tags between them. Basic tags: <b>, <i>,
// <color=#RRGGBB[AA]>, <size=N>; extended tags add <u>, <s> and <link="id">. Each closing tag ends the nearest open
// tag of its kind. Tags that are unknown, malformed, of the other set, or that close nothing are text. Names are
// case-insensitive; values may be quoted.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace VornEngine::UI {

enum class RichTextTags { Basic, Extended };

// The markup in force over a span; unset colour and size mean the text's own.
struct RichTextStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::optional<Color> color;
  std::optional<float> size;
  int link = -1;  // index into LinkIds()
};

// Bytes [begin, end) of the text; style indexes Styles(), or is kTag for a tag, which draws nothing.
struct RichTextSpan {
  static constexpr int kTag = -1;
  std::size_t begin = 0;
  std::size_t end = 0;
  int style = 0;
};

class RichTextParser {
 public:
  // ---- Parsing ----
  // Replaces the previous result; buffers are reused. Style 0 is the unmarked style.
  void Parse(std::string_view text, RichTextTags tags);
  // The whole text as one unmarked span, for text without markup.
  void Plain(std::string_view text);

  // ---- Result ----
  const std::vector<RichTextSpan>& Spans() const { return m_spans; }
  const std::vector<RichTextStyle>& Styles() const { return m_styles; }
  const std::vector<std::string>& LinkIds() const { return m_linkIds; }

 private:
  // Applies the tag text between '<' and '>'; false when it is not a tag of the set (it stays text).
  bool ApplyTag(std::string_view tag, RichTextTags tags);
  void AddText(std::size_t begin, std::size_t end);
  void PushStyle();

  std::vector<RichTextSpan> m_spans;
  std::vector<RichTextStyle> m_styles;
  std::vector<std::string> m_linkIds;
  // Open tags of each kind, innermost last.
  int m_bold = 0;
  int m_italic = 0;
  int m_underline = 0;
  int m_strikethrough = 0;
  std::vector<Color> m_colors;
  std::vector<float> m_sizes;
  std::vector<int> m_links;
  bool m_styleChanged = false;
};

}  // namespace VornEngine::UI
