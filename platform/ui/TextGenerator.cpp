/*
 * Lays out a string in a box as textured quads, line records and caret positions, or gives only
 * its preferred size. Shape turns parsed markup into runs and measured characters, BreakLines
 * groups those into lines, and Measure calls the two in that order; they leave their results in
 * the Scratch that later steps read. Populate may measure many times to find an auto size, then
 * cuts, aligns and draws from the last measurement. The preferred size calls share one separate
 * generator, so they do not disturb a label's layout.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/FontFace.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RichTextParser.h"

namespace VornEngine::UI {

namespace {

// Slack for the fit tests, so rounding in summed advances does not push out text that exactly
// fills its box.
constexpr float kFitTolerance = 1e-3f;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEllipsis = 0x2026;
// Rasterised sizes stay within what an atlas holds; larger text is drawn from the largest size, scaled.
constexpr int kMinPixelSize64 = 64;
// In 64ths of a pixel, so this is 512 pixels.
constexpr int kMaxPixelSize64 = 512 * 64;
// Small capitals are capitals at this share of the size: 20 gives 16.
constexpr float kSmallCapsScale = 0.8f;

// Decodes one code point at text[i], advancing i; ill-formed bytes read as U+FFFD one at a time.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length = 0;
  char32_t cp = 0;
  // The smallest code point that needs this length. A smaller result is an overlong form, such as
  // C0 80 for 0, and is refused below.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // Tested before the following bytes are read, as a sequence cut off by the end of the text would
  // be read past it.
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // The bytes can follow the pattern and still encode no character: overlong forms, values above
  // the Unicode range and surrogate halves.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += static_cast<std::size_t>(length);
  return cp;
}

// Case pairs of Latin-1, Latin Extended-A, Greek and Cyrillic; other characters have no case here.
char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  // Below 0xE0 only a to z are mapped. 0xDF (ß) stays, as a mapping of one character to one cannot
  // give SS.
  if (c < 0xE0) return c;
  // 0xF7 is the division sign, standing among the letters.
  if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return 'I';
  if (c == 0x17F) return 'S';
  // Latin Extended-A puts the two cases side by side, but which parity is the small letter depends
  // on the range: 0x101 goes to 0x100, while 0x13A goes to 0x139.
  const bool oddIsLower = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool evenIsLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (oddIsLower) return (c & 1) ? c - 1 : c;
  if (evenIsLower) return (c & 1) ? c : c - 1;
  // The final sigma shares its capital with the ordinary one, so lowering that capital gives
  // 0x3C3, not 0x3C2.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c < 0xC0) return c;
  // 0xD7 is the multiplication sign, not a letter.
  if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
  if (c == 0x178) return 0xFF;
  if (c == 0x130) return 'i';
  const bool evenIsUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddIsUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (evenIsUpper) return (c & 1) ? c : c + 1;
  if (oddIsUpper) return (c & 1) ? c + 1 : c;
  // 0x3A2 is an unassigned gap among the Greek capitals.
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

// How a character takes part in layout. Tag and Control have no width, Newline ends a paragraph,
// Space has width and allows a break after it, and Ink is drawn and decides how wide a line
// counts.
enum class Kind : std::uint8_t { Tag, Control, Newline, Space, Ink };

// The share of the free width that goes in front of a line. Justified falls under 0, since its
// lines are stretched at the spaces instead.
float AlignmentFactor(HorizontalTextAlignment alignment) {
  switch (alignment) {
    case HorizontalTextAlignment::Center: return 0.5f;
    case HorizontalTextAlignment::Right: return 1.0f;
    default: return 0.0f;
  }
}

// The share of the free height that stays above the text.
float AlignmentFactor(VerticalTextAlignment alignment) {
  switch (alignment) {
    case VerticalTextAlignment::Middle: return 0.5f;
    case VerticalTextAlignment::Bottom: return 1.0f;
    default: return 0.0f;
  }
}

}  // namespace

// The working state of one measurement, kept between calls so its vectors can be reused. Shape
// fills parser, runs and chars; BreakLines fills lines and the totals from them. Lines point to
// characters and characters to runs by index, so a new Shape makes the old lines meaningless until
// BreakLines has run again.
struct TextGenerator::Scratch {
  // One per style of the markup and per small-caps variant of it.
  struct Run {
    std::shared_ptr<FontFace> face;
    float size = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    Color color;
    // An index into the parser's link ids, negative outside a link.
    int link = -1;
    // An index into the layout's atlases, -1 until the run first draws something.
    int atlasSlot = -1;
  };
  struct Char {
    char32_t cp = 0;
    // Offset of the character's first byte in the source text; case mapping does not alter it.
    std::uint32_t byte = 0;
    // Stays -1 for the characters of a tag, so check this or the kind before using it as an index.
    int run = -1;
    std::uint32_t glyph = 0;
    // Already includes character and word spacing, but not the kerning.
    float advance = 0;
    float kern = 0;  // towards the previous character, dropped at a line start
    Kind kind = Kind::Ink;
  };
  // Characters from start up to but not including end. A break's space or newline belongs to the
  // line it ends.
  struct Line {
    int start = 0;
    int end = 0;
    // Reaches to the last ink: trailing spaces do not count, so they do not shift a centred or
    // right-aligned line.
    float width = 0;
    float ascent = 0;
    float height = 0;
    float gapAfter = 0;
    // True for a line closed by a newline; the last line of the text has false.
    bool endsParagraph = false;
    int shownEnd = 0;       // characters from here on are cut
    bool ellipsis = false;  // "…" drawn after the shown characters
    float ellipsisX = 0;    // from the line start
  };

  RichTextParser parser;
  std::vector<Run> runs;
  std::vector<Char> chars;
  std::vector<Line> lines;
  float naturalWidth = 0;  // widest paragraph, unwrapped
  float totalHeight = 0;
  float widestLine = 0;
  bool hasCharacters = false;

  void Shape(std::string_view text, const TextSettings& settings, float size);
  void BreakLines(const TextSettings& settings, float size, float width);
  void EndLine(int start, int end, float width, bool endsParagraph, int fallbackRun, const TextSettings& settings,
               float size);
  float AdvanceAt(int i, bool lineStarted) const { return (lineStarted ? chars[i].kern : 0) + chars[i].advance; }
  // Cuts the line so that its shown characters (and "…" when asked) fit the width.
  void Cut(Line& line, float width, bool ellipsis);
  float Measure(std::string_view text, const TextSettings& settings, float size, float width);
};

// Decodes the text and measures its characters at the given size, without regard to any width.
// Indices in chars follow the source order, tags included.
void TextGenerator::Scratch::Shape(std::string_view text, const TextSettings& settings, float size) {
  if (settings.richText) {
    parser.Parse(text, settings.richTextTags);
  } else {
    parser.Plain(text);
  }
  const std::shared_ptr<FontFace> base = settings.font ? settings.font : FontLibrary::Default();
  std::shared_ptr<FontFace> bold;
  const bool boldAll = HasStyle(settings.fontStyle, FontStyles::Bold);
  const bool italicAll = HasStyle(settings.fontStyle, FontStyles::Italic);
  const bool underlineAll = HasStyle(settings.fontStyle, FontStyles::Underline);
  const bool strikeAll = HasStyle(settings.fontStyle, FontStyles::Strikethrough);

  const auto& styles = parser.Styles();
  // Style s owns run s * 2 at its full size and s * 2 + 1 at the small-capitals size, so style 3
  // has runs 6 and 7.
  runs.resize(styles.size() * 2);
  for (std::size_t s = 0; s < styles.size(); ++s) {
    const RichTextStyle& style = styles[s];
    Run run;
    if (boldAll || style.bold) {
      // Looked up when the first bold style needs it, then shared by the other bold runs.
      if (!bold) bold = FontLibrary::BoldOf(*base);
      run.face = bold;
    } else {
      run.face = base;
    }
    // A size from the markup wins over the size being tried, so auto size does not shrink or grow
    // such text.
    run.size = style.size ? *style.size : size;
    run.italic = italicAll || style.italic;
    run.underline = underlineAll || style.underline;
    run.strikethrough = strikeAll || style.strikethrough;
    run.color = style.color ? *style.color : settings.color;
    run.link = style.link;
    runs[s * 2] = run;
    run.size *= kSmallCapsScale;
    runs[s * 2 + 1] = run;
  }

  // At most one case style applies: upper wins over lower, and lower over small capitals.
  const bool upper = HasStyle(settings.fontStyle, FontStyles::UpperCase);
  const bool lower = !upper && HasStyle(settings.fontStyle, FontStyles::LowerCase);
  const bool smallCaps = !upper && !lower && HasStyle(settings.fontStyle, FontStyles::SmallCaps);
  chars.clear();
  hasCharacters = false;
  int previous = -1;  // the last character that kerning may pair with
  for (const RichTextSpan& span : parser.Spans()) {
    std::size_t i = span.begin;
    while (i < span.end) {
      Char c;
      c.byte = static_cast<std::uint32_t>(i);
      c.cp = DecodeUtf8(text, i);
      // Tags stay in chars without run or width, so a place in the source can still be matched to
      // a caret position.
      if (span.style == RichTextSpan::kTag) {
        c.kind = Kind::Tag;
        chars.push_back(c);
        continue;
      }
      hasCharacters = true;
      bool small = false;
      if (upper) {
        c.cp = ToUpper(c.cp);
      } else if (lower) {
        c.cp = ToLower(c.cp);
      } else if (smallCaps) {
        const char32_t capital = ToUpper(c.cp);
        // A character that changes when raised was a small letter and takes the smaller run;
        // digits and capitals keep the full size.
        small = capital != c.cp;
        c.cp = capital;
      }
      c.run = span.style * 2 + (small ? 1 : 0);
      const Run& run = runs[static_cast<std::size_t>(c.run)];
      if (c.cp == '\n') {
        c.kind = Kind::Newline;
        // Kerning must not reach across a line break.
        previous = -1;
      } else if (c.cp == ' ' || c.cp == '\t') {
        c.kind = Kind::Space;
      } else if (c.cp < 0x20 || c.cp == 0x7F) {
        c.kind = Kind::Control;
      }
      if (c.kind == Kind::Space || c.kind == Kind::Ink) {
        // A tab uses the space glyph and so is as wide as a space.
        const FontGlyph& glyph = run.face->Glyph(c.kind == Kind::Space ? U' ' : c.cp);
        c.glyph = glyph.index;
        // Spacing settings count in hundredths of the run's size: 5 at size 20 adds 1.
        const float em = run.size / 100.0f;
        c.advance = glyph.advance * run.size + settings.characterSpacing * em +
                    (c.kind == Kind::Space ? settings.wordSpacing * em : 0.0f);
        if (settings.kerning && previous >= 0) {
          const Char& left = chars[static_cast<std::size_t>(previous)];
          const Run& leftRun = runs[static_cast<std::size_t>(left.run)];
          // A kerning value holds for two glyphs of one face at one size, so a change of either
          // between neighbours gives none.
          if (leftRun.face == run.face && leftRun.size == run.size) {
            c.kern = run.face->Kerning(left.glyph, c.glyph) * run.size;
          }
        }
        // Tags and control characters do not get here, so two letters with a tag between them
        // still kern when face and size agree.
        previous = static_cast<int>(chars.size());
      }
      chars.push_back(c);
    }
  }
}

// Closes one line, takes its ascent and height from the tallest runs in it, and adds it to
// totalHeight and widestLine.
void TextGenerator::Scratch::EndLine(int start, int end, float width, bool endsParagraph, int fallbackRun,
                                     const TextSettings& settings, float size) {
  Line line;
  line.start = start;
  line.end = end;
  line.width = width;
  line.endsParagraph = endsParagraph;
  line.shownEnd = end;
  float lineHeight = 0;
  bool any = false;
  for (int i = start; i < end; ++i) {
    if (chars[i].kind == Kind::Tag) continue;
    const Run& run = runs[static_cast<std::size_t>(chars[i].run)];
    line.ascent = std::max(line.ascent, run.face->Ascent() * run.size);
    lineHeight = std::max(lineHeight, run.face->LineHeight() * run.size);
    any = true;
  }
  // A line that is empty or holds nothing but tags still needs a height, and takes it from the run
  // that was current. fallbackRun must therefore be a valid index even for empty text.
  if (!any) {
    const Run& run = runs[static_cast<std::size_t>(fallbackRun)];
    line.ascent = run.face->Ascent() * run.size;
    lineHeight = run.face->LineHeight() * run.size;
  }
  // lineSpacing multiplies and extraLineSpacing adds hundredths of the size: a height of 20 with
  // spacing 1.5 and extra 10 at size 14 gives 30 + 1.4.
  line.height = lineHeight * settings.lineSpacing + settings.extraLineSpacing * size / 100.0f;
  line.gapAfter = endsParagraph ? settings.paragraphSpacing * size / 100.0f : 0.0f;
  totalHeight += line.height + line.gapAfter;
  widestLine = std::max(widestLine, width);
  lines.push_back(line);
}

// Breaks greedily in one pass: ink joins the line until it would pass the limit, then the line
// ends after its last space or, without one, before that ink. A space does not cause a break
// itself and may hang over the edge. Without wrapping, newlines alone split the text.
void TextGenerator::Scratch::BreakLines(const TextSettings& settings, float size, float width) {
  lines.clear();
  naturalWidth = totalHeight = widestLine = 0;
  const bool wrap = settings.wordWrap;
  const float limit = width + kFitTolerance;
  const int n = static_cast<int>(chars.size());

  int start = 0;
  float x = 0;
  // Right edge of the last ink, while x also counts the spaces after it.
  float inkRight = 0;
  bool started = false;
  int lastSpace = -1;
  // inkRight as it stood at the last space, which is the line's width if it is broken there.
  float inkAtSpace = 0;
  int lastRun = 0;
  // The same walk as if nothing wrapped, for naturalWidth. It keeps the kerning that a wrapped
  // line loses at its start.
  float paragraphX = 0;
  float paragraphInk = 0;
  bool paragraphStarted = false;
  // Measures again the characters carried over to a new line, as the first of them drops its
  // kerning. With from equal to to it is a plain reset.
  auto restart = [&](int from, int to) {
    x = inkRight = 0;
    started = false;
    for (int j = from; j < to; ++j) {
      if (chars[j].kind != Kind::Ink && chars[j].kind != Kind::Space) continue;
      x += AdvanceAt(j, started);
      started = true;
      if (chars[j].kind == Kind::Ink) inkRight = x;
    }
  };

  for (int i = 0; i < n; ++i) {
    const Char& c = chars[i];
    if (c.kind == Kind::Tag || c.kind == Kind::Control) {
      if (c.kind == Kind::Control) lastRun = c.run;
      continue;
    }
    lastRun = c.run;
    if (c.kind == Kind::Newline) {
      // The newline is counted into the line it ends, hence i + 1. For "a\n" the call after the
      // loop then adds a second, empty line.
      EndLine(start, i + 1, inkRight, true, lastRun, settings, size);
      start = i + 1;
      restart(start, start);
      lastSpace = -1;
      naturalWidth = std::max(naturalWidth, paragraphInk);
      paragraphX = paragraphInk = 0;
      paragraphStarted = false;
      continue;
    }
    float advance = AdvanceAt(i, started);
    // The test of started lets a line's first character stay even if it is too wide, so a box of
    // zero width still moves on through the text.
    if (wrap && c.kind == Kind::Ink && started && x + advance > limit) {
      if (lastSpace >= start) {
        // In "aa bbb", if the last b (index 5) does not fit, the line takes 0 to 2 and the new one
        // starts at 3. Characters 3 and 4 are measured again, and the last b is then tested
        // against the new line.
        EndLine(start, lastSpace + 1, inkAtSpace, false, lastRun, settings, size);
        start = lastSpace + 1;
        restart(start, i);
        advance = AdvanceAt(i, started);
      }
      // A word longer than the line is broken before the character that does not fit.
      if (started && x + advance > limit) {
        EndLine(start, i, inkRight, false, lastRun, settings, size);
        start = i;
        restart(start, start);
        advance = AdvanceAt(i, started);
      }
      // The space just used lies on a finished line and must not serve for another break.
      lastSpace = -1;
    }
    x += advance;
    started = true;
    if (c.kind == Kind::Ink) {
      inkRight = x;
    } else {
      lastSpace = i;
      inkAtSpace = inkRight;
    }
    paragraphX += (paragraphStarted ? c.kern : 0.0f) + c.advance;
    paragraphStarted = true;
    if (c.kind == Kind::Ink) paragraphInk = paragraphX;
  }
  // Closes what follows the last newline, even if that is nothing, so lines has at least one entry
  // after this call.
  EndLine(start, n, inkRight, false, lastRun, settings, size);
  naturalWidth = std::max(naturalWidth, paragraphInk);
}

// Changes shownEnd, the width and the ellipsis fields but not start or end, so cut characters
// still get caret positions.
void TextGenerator::Scratch::Cut(Line& line, float width, bool ellipsis) {
  float x = 0;
  float keptRight = 0;
  float ellipsisAdvance = 0;
  int kept = line.start;
  bool started = false;
  for (int i = line.start; i < line.end; ++i) {
    const Char& c = chars[i];
    if (c.kind != Kind::Ink && c.kind != Kind::Space) continue;
    // "…" would take the style of this character, the last one kept.
    const Run& run = runs[static_cast<std::size_t>(c.run)];
    // Room for the ellipsis is reserved at each step: with width 50 and an ellipsis of 9, a
    // character ending at 42 is refused, as 51 is too wide.
    const float ellipsisHere = ellipsis ? run.face->Glyph(kEllipsis).advance * run.size : 0.0f;
    const float right = x + AdvanceAt(i, started);
    if (right + ellipsisHere > width + kFitTolerance) break;
    x = right;
    started = true;
    // Spaces do not move the kept end, so the ellipsis directly follows ink.
    if (c.kind == Kind::Ink) {
      kept = i + 1;
      keptRight = x;
      ellipsisAdvance = ellipsisHere;
    }
  }
  // No ink fits beside the ellipsis, so it stands alone at the line's start, as wide as the first
  // styled character's run makes it.
  if (kept == line.start && ellipsis) {
    for (int i = line.start; i < line.end; ++i) {
      if (chars[i].run < 0) continue;
      const Run& run = runs[static_cast<std::size_t>(chars[i].run)];
      ellipsisAdvance = run.face->Glyph(kEllipsis).advance * run.size;
      break;
    }
  }
  line.shownEnd = kept;
  line.ellipsis = ellipsis;
  line.ellipsisX = keptRight;
  // Alignment reads this width, so a cut line is centred together with its ellipsis.
  line.width = keptRight + ellipsisAdvance;
}

float TextGenerator::Scratch::Measure(std::string_view text, const TextSettings& settings, float size, float width) {
  // Advances scale with the size and the breaks follow from them, so both steps are repeated for
  // each size tried.
  Shape(text, settings, size);
  BreakLines(settings, size, width);
  return totalHeight;
}

TextGenerator::TextGenerator() : m_scratch(std::make_unique<Scratch>()) {}
TextGenerator::~TextGenerator() = default;

namespace {

// Margins x and z are left and right, y and w top and bottom. A box narrower than its margins
// counts as width 0.
float ContentWidth(const TextSettings& settings, float boxWidth) {
  return std::max(0.0f, boxWidth - settings.margins.x - settings.margins.z);
}

// Sizes come from saved records and inspectors: a negative, infinite or NaN one draws nothing instead of
// reaching integer conversions.
constexpr float kLargestSize = 10000.0f;
// With size 0, stroke and glyphQuad return before they ask for an atlas.
float UsableSize(float size) { return std::isfinite(size) && size > 0 ? std::min(size, kLargestSize) : 0.0f; }
// Falls back to 1, not 0, as stroke divides by the scale.
float UsableScale(float scale) { return std::isfinite(scale) && scale > 0 ? scale : 1.0f; }

// Generators for measuring alone, so that a label's measurement leaves its own layout untouched.
TextGenerator& MeasuringGenerator() {
  // One instance serves all callers, so results must be read before the next measurement, and by
  // one thread at a time.
  static TextGenerator generator;
  return generator;
}

}  // namespace

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
  Scratch& scratch = *MeasuringGenerator().m_scratch;
  // No line can pass an infinite limit, so nothing wraps.
  scratch.Measure(text, settings, UsableSize(settings.fontSize), std::numeric_limits<float>::infinity());
  return scratch.naturalWidth + settings.margins.x + settings.margins.z;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
  Scratch& scratch = *MeasuringGenerator().m_scratch;
  const float height = scratch.Measure(text, settings, UsableSize(settings.fontSize), ContentWidth(settings, width));
  // Text without characters still measures as one line; that height is left out, and the margins
  // remain.
  return (scratch.hasCharacters ? height : 0.0f) + settings.margins.y + settings.margins.w;
}

// Returns the generator's own layout, which the next call overwrites. The order is fixed: choose
// the size, measure, cut, align, draw, then convert the uvs.
const TextLayout& TextGenerator::Populate(std::string_view text, const TextSettings& settings, const Rect& box) {
  Scratch& s = *m_scratch;
  TextLayout& out = m_layout;
  out.quads.clear();
  out.atlases.clear();
  out.lines.clear();
  out.characters.clear();
  out.links.clear();

  const float left = box.XMin() + settings.margins.x;
  // y points up, so the text starts at YMax and lines move down by subtraction.
  const float top = box.YMax() - settings.margins.y;
  const float width = ContentWidth(settings, box.width);
  const float height = std::max(0.0f, box.height - settings.margins.y - settings.margins.w);

  // Auto size: the largest step of the range at which the text fits; the box's own size decides.
  const float setSize = UsableSize(settings.fontSize);
  const float pixelScale = UsableScale(settings.scaleFactor);
  float size = setSize;
  if (settings.autoSize) {
    // The bounds may come in either order.
    const float low = std::min(UsableSize(settings.autoSizeMin), UsableSize(settings.autoSizeMax));
    const float high = std::max(UsableSize(settings.autoSizeMin), UsableSize(settings.autoSizeMax));
    // Whole bounds are searched in whole sizes: 10 to 40 is 30 steps of 1. Other ranges are split
    // into 64 steps, so 10.5 to 42.5 moves by 0.5. Equal bounds give no steps.
    const bool whole = std::floor(low) == low && std::floor(high) == high;
    const int steps = whole ? static_cast<int>(high - low) : (high > low ? 64 : 0);
    const float step = steps > 0 ? (high - low) / static_cast<float>(steps) : 0.0f;
    // The width counts as well as the height, since an unwrapped line can be too wide in a box
    // that is tall enough.
    auto fits = [&](int k) {
      const float candidate = low + step * static_cast<float>(k);
      const float total = s.Measure(text, settings, candidate, width);
      return total <= height + kFitTolerance && s.widestLine <= width + kFitTolerance;
    };
    int best = 0;
    int lo = 1;
    int hi = steps;
    // A binary search, taking it that text which fits at one size fits at the smaller ones. Of 30
    // steps it tries 15 first, size 25 in a range from 10; if that fits, step 23 is next. Step 0
    // is not tested: the low bound is used even when the text overflows there.
    while (lo <= hi) {
      const int mid = lo + (hi - lo) / 2;
      if (fits(mid)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = low + step * static_cast<float>(best);
    // Preferred sizes are those of the set size, as a fitter sizing the box must not chase the auto size.
    out.preferredHeight = s.Measure(text, settings, setSize, width);
    out.preferredWidth = s.naturalWidth;
  }
  // The scratch still holds the last size measured, not the chosen one, so this has to run before
  // anything below reads the lines.
  s.Measure(text, settings, size, width);
  if (!settings.autoSize) {
    out.preferredWidth = s.naturalWidth;
    out.preferredHeight = s.totalHeight;
  }
  // Keeps this in step with PreferredHeight, which also leaves out the single empty line.
  if (!s.hasCharacters) out.preferredHeight = 0;
  out.preferredWidth += settings.margins.x + settings.margins.z;
  out.preferredHeight += settings.margins.y + settings.margins.w;
  out.fontSize = size;

  // Vertical truncation keeps the lines that fit whole.
  int visibleLines = static_cast<int>(s.lines.size());
  if (settings.verticalOverflow != TextOverflowMode::Overflow) {
    float used = 0;
    visibleLines = 0;
    for (const auto& line : s.lines) {
      // The gap after a paragraph is not part of the test, as nothing need fit below the last
      // visible line. Two lines of 20 with a gap of 10 fit a height of 50, whatever gap follows
      // the second.
      if (used + line.height > height + kFitTolerance) break;
      used += line.height + line.gapAfter;
      ++visibleLines;
    }
  }
  out.visibleLineCount = visibleLines;
  const bool linesDropped = visibleLines < static_cast<int>(s.lines.size());
  out.truncated = linesDropped;
  // Wrapped lines were already broken to the width, so the sideways cut is for unwrapped ones.
  if (!settings.wordWrap && settings.horizontalOverflow != TextOverflowMode::Overflow) {
    for (int k = 0; k < visibleLines; ++k) {
      if (s.lines[k].width > width + kFitTolerance) {
        s.Cut(s.lines[k], width, settings.horizontalOverflow == TextOverflowMode::Ellipsis);
        out.truncated = true;
      }
    }
  }
  // Lines lost below are marked by an ellipsis on the last visible line, unless the sideways cut
  // has already put one there.
  if (settings.verticalOverflow == TextOverflowMode::Ellipsis && linesDropped && visibleLines > 0 &&
      !s.lines[visibleLines - 1].ellipsis) {
    s.Cut(s.lines[visibleLines - 1], width, true);
  }

  float visibleHeight = 0;
  for (int k = 0; k < visibleLines; ++k) {
    visibleHeight += s.lines[k].height + (k + 1 < visibleLines ? s.lines[k].gapAfter : 0.0f);
  }
  // The free height is negative when the text overflows, so middle alignment spreads the excess to
  // both sides: height 100 and text 120 start at top + 10.
  float y = top - (height - visibleHeight) * AlignmentFactor(settings.verticalAlignment);

  const auto& linkIds = s.parser.LinkIds();
  out.links.resize(linkIds.size());
  for (std::size_t i = 0; i < linkIds.size(); ++i) out.links[i].id = linkIds[i];

  // Finds the run's atlas at its size in device pixels, or adds it to the layout, and remembers
  // the slot. Size 14 at scale 1.5 is 21 pixels, so size64 is 1344.
  auto atlasOf = [&](Scratch::Run& run) -> int {
    if (run.atlasSlot >= 0) return run.atlasSlot;
    const float pixels = std::round(run.size * pixelScale * 64.0f);
    // Clamped while still a float, because converting a float beyond the range of int is
    // undefined.
    const int size64 = static_cast<int>(std::clamp(pixels, static_cast<float>(kMinPixelSize64),
                                                   static_cast<float>(kMaxPixelSize64)));
    GlyphAtlas* atlas = &run.face->Atlas(size64, run.italic);
    // Runs that differ in colour or link alone reach the same atlas and share one entry.
    for (std::size_t i = 0; i < out.atlases.size(); ++i) {
      if (out.atlases[i].atlas == atlas) return run.atlasSlot = static_cast<int>(i);
    }
    out.atlases.push_back({run.face, atlas, 0});
    return run.atlasSlot = static_cast<int>(out.atlases.size()) - 1;
  };
  for (auto& run : s.runs) run.atlasSlot = -1;

  auto stroke = [&](Scratch::Run& run, float x0, float x1, float baseline, float position, float thickness) {
    if (x1 <= x0 || run.size <= 0) return;
    const int slot = atlasOf(run);
    const GlyphAtlas& atlas = *out.atlases[static_cast<std::size_t>(slot)].atlas;
    const AtlasGlyph& solid = atlas.Solid();
    // A stroke is at least one device pixel thick: at scale 2 that is 0.5 units.
    const float half = std::max(thickness * run.size, 1.0f / pixelScale) / 2.0f;
    const float centre = baseline + position * run.size;
    // Both uv corners are the centre of the solid glyph, so the whole stroke samples one filled
    // point.
    const Vector2 uv{static_cast<float>(solid.x) + solid.width / 2.0f, static_cast<float>(solid.y) + solid.height / 2.0f};
    out.quads.push_back({{x0, centre - half}, {x1, centre + half}, uv, uv, run.color, slot, -1});
  };
  auto glyphQuad = [&](Scratch::Run& run, std::uint32_t glyphIndex, float pen, float baseline, int character) {
    if (run.size <= 0) return;
    const int slot = atlasOf(run);
    GlyphAtlas& atlas = *out.atlases[static_cast<std::size_t>(slot)].atlas;
    const AtlasGlyph& glyph = atlas.Glyph(glyphIndex);
    if (glyph.width == 0) return;
    // From atlas pixels to layout units: a glyph rasterised at 21 pixels for size 14 is scaled by
    // 2/3. This also enlarges text whose pixel size was clamped.
    const float scale = run.size / atlas.PixelSize();
    const Vector2 min{pen + static_cast<float>(glyph.left) * scale,
                      baseline + static_cast<float>(glyph.top - glyph.height) * scale};
    const Vector2 max = min + Vector2{static_cast<float>(glyph.width), static_cast<float>(glyph.height)} * scale;
    // Pixel positions for now: the atlas may still grow, so uvs are taken once every glyph is in.
    out.quads.push_back({min, max, {static_cast<float>(glyph.x), static_cast<float>(glyph.y)},
                         {static_cast<float>(glyph.x + glyph.width), static_cast<float>(glyph.y + glyph.height)},
                         run.color, slot, character});
  };

  const int lineCount = static_cast<int>(s.lines.size());
  // The extra entry is for the caret behind the last character.
  out.characters.resize(s.chars.size() + 1);
  float pen = left;
  float baseline = top;
  // Hidden lines are walked too, without drawing, so caret positions exist for the whole text.
  for (int k = 0; k < lineCount; ++k) {
    Scratch::Line& line = s.lines[k];
    const bool lineVisible = k < visibleLines;
    baseline = y - line.ascent;
    float extraPerSpace = 0;
    float factor = AlignmentFactor(settings.horizontalAlignment);
    // A line that ends a paragraph or the text keeps its natural spacing, as does one with an
    // ellipsis.
    if (settings.horizontalAlignment == HorizontalTextAlignment::Justified && settings.wordWrap &&
        !line.endsParagraph && k + 1 < lineCount && !line.ellipsis && line.width < width) {
      // Spaces after the last ink are not stretched into the count, or the last letter would stop
      // short of the right edge.
      int lastInk = line.end - 1;
      while (lastInk >= line.start && s.chars[lastInk].kind != Kind::Ink) --lastInk;
      int spaces = 0;
      for (int i = line.start; i < lastInk; ++i) spaces += s.chars[i].kind == Kind::Space ? 1 : 0;
      // A line of 88 in a width of 100 with three spaces widens each by 4.
      if (spaces > 0) extraPerSpace = (width - line.width) / static_cast<float>(spaces);
    }
    pen = left + (width - line.width) * factor;
    // Kept because pen moves on, while ellipsisX counts from the line's start.
    const float lineStartX = pen;

    // Underline, strikethrough and link segments along the line; each ends at its last ink, so none runs
    // under trailing spaces.
    enum { kUnderline, kStrikethrough, kLink, kSegments };
    struct Segment {
      int owner = -1;  // run for strokes, link index for links
      float x0 = 0;
      float x1 = 0;
    };
    Segment segments[kSegments];
    // Ends an open segment and resets it; a kind with no segment open is left alone. A stroke that
    // met no ink has x1 equal to x0 and draws nothing.
    auto close = [&](int kind) {
      Segment& segment = segments[kind];
      if (segment.owner < 0) return;
      if (kind == kLink) {
        out.links[static_cast<std::size_t>(segment.owner)].rects.push_back(
            Rect::MinMaxRect(segment.x0, y - line.height, segment.x1, y));
      } else {
        auto& run = s.runs[static_cast<std::size_t>(segment.owner)];
        const bool under = kind == kUnderline;
        stroke(run, segment.x0, segment.x1, baseline,
               under ? run.face->UnderlinePosition() : run.face->StrikethroughPosition(),
               under ? run.face->UnderlineThickness() : run.face->StrikethroughThickness());
      }
      segment = {};
    };
    // A new owner closes the old segment and opens one at the character's left edge; owner -1 just
    // closes.
    auto track = [&](int kind, int owner, float before, float after, bool ink) {
      Segment& segment = segments[kind];
      if (segment.owner != owner) {
        close(kind);
        if (owner >= 0) segment = {owner, before, before};
      }
      if (owner >= 0 && ink) segment.x1 = after;
    };

    bool started = false;
    for (int i = line.start; i < line.end; ++i) {
      Scratch::Char& c = s.chars[i];
      const bool shown = lineVisible && i < line.shownEnd;
      // Kerning is added before the position is stored, so the caret stands where the glyph's pen
      // starts.
      if (c.kind == Kind::Ink || c.kind == Kind::Space) pen += started ? c.kern : 0.0f;
      TextCharacterInfo& info = out.characters[i];
      info.cursorPos = {pen, baseline};
      info.charWidth = c.advance;
      info.line = k;
      info.byteIndex = c.byte;
      info.visible = shown && c.kind != Kind::Tag;
      if (c.kind != Kind::Ink && c.kind != Kind::Space) continue;
      started = true;
      auto& run = s.runs[static_cast<std::size_t>(c.run)];
      const float after = pen + c.advance;
      if (shown) {
        const bool ink = c.kind == Kind::Ink;
        if (ink) glyphQuad(run, c.glyph, pen, baseline, i);
        // The run is the owner, so an underline is split where the colour or size changes and each
        // part follows its own run.
        track(kUnderline, run.underline ? c.run : -1, pen, after, ink);
        track(kStrikethrough, run.strikethrough ? c.run : -1, pen, after, ink);
        track(kLink, run.link, pen, after, ink);
      }
      // The stretch moves the pen but not charWidth, which keeps the natural advance.
      pen = after + (c.kind == Kind::Space ? extraPerSpace : 0.0f);
    }
    if (lineVisible && line.ellipsis) {
      // The ellipsis takes the style of the last character shown, else of the line's first.
      int styleOf = line.shownEnd - 1;
      while (styleOf >= line.start && s.chars[styleOf].run < 0) --styleOf;
      if (styleOf < line.start) {
        styleOf = line.start;
        while (styleOf < line.end && s.chars[styleOf].run < 0) ++styleOf;
      }
      if (styleOf < line.end) {
        auto& run = s.runs[static_cast<std::size_t>(s.chars[styleOf].run)];
        // Character -1 marks a quad that stands for no character of the source.
        glyphQuad(run, run.face->Glyph(kEllipsis).index, lineStartX + line.ellipsisX, baseline, -1);
      }
    }
    // Has to happen before y moves on, as close reads y and baseline. A link over two lines gets a
    // rectangle on each.
    for (int kind = 0; kind < kSegments; ++kind) close(kind);
    out.lines.push_back({line.start, line.end, y, line.height, baseline, line.width, lineVisible});
    if (k + 1 < lineCount) y -= line.height + line.gapAfter;
  }
  // The caret after the last character.
  TextCharacterInfo& last = out.characters.back();
  // pen and baseline still hold the end of the last line here, and BreakLines has made sure there
  // is one.
  last.cursorPos = {pen, baseline};
  last.charWidth = 0;
  last.line = lineCount - 1;
  last.byteIndex = static_cast<std::uint32_t>(text.size());
  last.visible = false;

  // Corners are replaced in place from pixels to uvs, so this may run once per layout and not
  // before the last quad is added.
  for (auto& quad : out.quads) {
    const GlyphAtlas& atlas = *out.atlases[static_cast<std::size_t>(quad.atlas)].atlas;
    quad.uvMin = atlas.UV(quad.uvMin.x, quad.uvMin.y);
    quad.uvMax = atlas.UV(quad.uvMax.x, quad.uvMax.y);
  }
  // Read after the last glyph was requested, so the number belongs to the atlas state the uvs were
  // taken from.
  for (auto& entry : out.atlases) entry.generation = entry.atlas->Generation();
  return out;
}

}  // namespace VornEngine::UI
