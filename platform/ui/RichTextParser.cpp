/*
 * Scans text once from left to right and cuts it into spans, each either a tag or a run of text
 * with one style. Parse finds candidate tags and ApplyTag decides whether they count, updating the
 * counters and stacks of open tags. PushStyle then snapshots that state as a new style, which the
 * following text refers to by index. Spans hold byte offsets, so the caller must keep the text
 * itself.
 */
#include "platform/ui/RichTextParser.h"

#include <charconv>
#include <cmath>

#include "platform/engine/HtmlColor.h"

namespace VornEngine::UI {

namespace {

// Folds only a, and only ASCII letters; b has to be given in lower case or upper-case input never
// matches.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

std::string_view Unquote(std::string_view value) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::optional<Color> ParseColor(std::string_view value) {
  // Seven characters are '#' with six digits, nine are '#' with eight. Colour names are turned
  // away here, before the general parser sees them. An empty value fails on its size, so value[0]
  // is never read from it.
  if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return std::nullopt;
  for (char c : value.substr(1)) {
    if (!IsHex(c)) return std::nullopt;
  }
  Color color;
  if (!TryParseHtmlString(value, color)) return std::nullopt;
  return color;
}

std::optional<float> ParseSize(std::string_view value) {
  float size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The number must fill the whole value: "12px" stops at 'p' and is rejected, as are zero,
  // negative and infinite sizes.
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0) {
    return std::nullopt;
  }
  return size;
}

}  // namespace

void RichTextParser::Plain(std::string_view text) {
  m_spans.clear();
  m_styles.assign(1, RichTextStyle{});
  m_linkIds.clear();
  if (!text.empty()) m_spans.push_back({0, text.size(), 0});
}

void RichTextParser::Parse(std::string_view text, RichTextTags tags) {
  Plain({});
  m_bold = m_italic = m_underline = m_strikethrough = 0;
  m_colors.clear();
  m_sizes.clear();
  m_links.clear();
  m_styleChanged = false;

  std::size_t textStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::size_t close = text.find_first_of("<>", i + 1);
    // Stopping at either bracket means that in "a <b <i>" the first '<' stays text, and the scan
    // goes on one character later and still finds the <i>.
    if (close == std::string_view::npos || text[close] != '>' || !ApplyTag(text.substr(i + 1, close - i - 1), tags)) {
      ++i;
      continue;
    }
    // The text before the tag is added while the old style is still last in m_styles. For
    // "a<b>x</b>" the spans are 0-1 in style 0, 1-4 a tag, 4-5 in style 1 and 5-9 a tag.
    AddText(textStart, i);
    m_spans.push_back({i, close + 1, RichTextSpan::kTag});
    if (m_styleChanged) PushStyle();
    i = textStart = close + 1;
  }
  AddText(textStart, text.size());
}

void RichTextParser::AddText(std::size_t begin, std::size_t end) {
  if (begin < end) m_spans.push_back({begin, end, static_cast<int>(m_styles.size()) - 1});
}

void RichTextParser::PushStyle() {
  RichTextStyle style;
  style.bold = m_bold > 0;
  style.italic = m_italic > 0;
  style.underline = m_underline > 0;
  style.strikethrough = m_strikethrough > 0;
  if (!m_colors.empty()) style.color = m_colors.back();
  if (!m_sizes.empty()) style.size = m_sizes.back();
  style.link = m_links.empty() ? -1 : m_links.back();
  m_styles.push_back(style);
  m_styleChanged = false;
}

bool RichTextParser::ApplyTag(std::string_view tag, RichTextTags tags) {
  const bool extended = tags == RichTextTags::Extended;
  const bool closing = !tag.empty() && tag.front() == '/';
  if (closing) tag.remove_prefix(1);
  const std::size_t equals = tag.find('=');
  const std::string_view name = tag.substr(0, equals);
  const std::string_view value = equals == std::string_view::npos ? std::string_view{} : Unquote(tag.substr(equals + 1));
  const bool hasValue = equals != std::string_view::npos;

  // Flags: <b>, <i> and, extended, <u>, <s>.
  int* flag = nullptr;
  if (EqualsIgnoreCase(name, "b")) flag = &m_bold;
  else if (EqualsIgnoreCase(name, "i")) flag = &m_italic;
  else if (extended && EqualsIgnoreCase(name, "u")) flag = &m_underline;
  else if (extended && EqualsIgnoreCase(name, "s")) flag = &m_strikethrough;
  if (flag != nullptr) {
    // A flag is a count, so nested <b><b> needs two closing tags. Refusing to close at zero keeps
    // the count from going negative.
    if (hasValue || (closing && *flag == 0)) return false;
    *flag += closing ? -1 : 1;
    m_styleChanged = true;
    return true;
  }

  // Valued tags: a stack each; a closing tag takes no value.
  auto closeStack = [&](auto& stack) {
    if (hasValue || stack.empty()) return false;
    stack.pop_back();
    m_styleChanged = true;
    return true;
  };
  if (EqualsIgnoreCase(name, "color")) {
    if (closing) return closeStack(m_colors);
    const auto color = ParseColor(value);
    if (!color) return false;
    m_colors.push_back(*color);
  } else if (EqualsIgnoreCase(name, "size")) {
    if (closing) return closeStack(m_sizes);
    const auto size = ParseSize(value);
    if (!size) return false;
    m_sizes.push_back(*size);
  } else if (extended && EqualsIgnoreCase(name, "link")) {
    if (closing) return closeStack(m_links);
    if (!hasValue) return false;
    // The stack holds an index, not the id. m_linkIds keeps its entry after the link closes,
    // because earlier styles still point at it.
    m_links.push_back(static_cast<int>(m_linkIds.size()));
    m_linkIds.emplace_back(value);
  } else {
    return false;
  }
  m_styleChanged = true;
  return true;
}

}  // namespace VornEngine::UI
