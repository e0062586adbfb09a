/*
 * Drives TextGenerator through its static measuring calls and through Populate, and compares the
 * resulting layout's lines, characters and quads with numbers derived from the font or from a
 * second measurement. Expected values are mostly relations, such as a sum of widths or a multiple
 * of the line height, so the tests do not depend on exact glyph metrics. Positions are in canvas
 * units with y growing upwards. A layout bound by reference is read before the same generator is
 * populated again, so no check relies on a layout outliving the next call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/ui/FontFace.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/tests/TextTestHelpers.h"

namespace VornEngine::UI {
namespace {

using TextTesting::GlyphQuadCount;
using TextTesting::LineTexts;

// The expected numbers below rely on the default of 20, for example a line height computed as
// LineHeight() * 20. Fields not set here keep their own defaults, and a test changes just the ones
// it examines.
TextSettings Settings(float size = 20) {
  TextSettings settings;
  settings.fontSize = size;
  return settings;
}

TEST(TextMeasurementTests, WidthGrowsWithTheStringAndIsTheSameAtAnyScale) {
  // Starting below zero lets the empty string, whose width is 0, pass the same strictly-greater
  // check as the longer ones.
  float previous = -1;
  for (const char* text : {"", "i", "il", "ilW", "ilW x", "ilW xy\nshort"}) {
    const float width = TextGenerator::PreferredWidth(text, Settings());
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
  EXPECT_EQ(TextGenerator::PreferredWidth("", Settings()), 0.0f);
  // Widest line, not the sum of lines; trailing spaces do not count.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("abc\nab", Settings()), TextGenerator::PreferredWidth("abc", Settings()));
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("abc   ", Settings()), TextGenerator::PreferredWidth("abc", Settings()));
  // Linear in the size.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("Hello", Settings(40)), 2 * TextGenerator::PreferredWidth("Hello", Settings(20)));

  TextGenerator generator;
  const std::string text = "Scale independent text, wrapped across lines";
  const Rect box{0, 0, 150, 400};
  TextSettings settings = Settings();
  // Held by value, not by reference, because the loop populates the same generator again and still
  // needs these first results to compare with.
  const TextLayout reference = generator.Populate(text, settings, box);
  for (float scale : {0.5f, 1.5f, 2.0f, 3.7f}) {
    settings.scaleFactor = scale;
    settings.fontSize = 20;
    // Exact equality is intended here and for the layout's preferred sizes: measuring must not
    // pass through pixel rounding, or a wrap could fall at a different word when the scale
    // changes.
    EXPECT_EQ(TextGenerator::PreferredWidth(text, settings), reference.preferredWidth) << scale;
    const TextLayout& scaled = generator.Populate(text, settings, box);
    EXPECT_EQ(scaled.preferredWidth, reference.preferredWidth) << scale;
    EXPECT_EQ(scaled.preferredHeight, reference.preferredHeight) << scale;
    EXPECT_EQ(LineTexts(scaled, text), LineTexts(reference, text)) << scale;
    // Stops the test on a mismatch, since the loop below indexes both quad lists with one counter.
    ASSERT_EQ(scaled.quads.size(), reference.quads.size());
    // The tolerance is in canvas units and widens when one pixel covers more of them: at scale 0.5
    // it is 2 / 0.5 = 4 units, while at 1.5 and above it stays at 2.
    for (std::size_t i = 0; i < scaled.quads.size(); ++i) {
      // Ink is placed at the same spot; only pixel rounding of the bitmaps differs.
      EXPECT_NEAR(scaled.quads[i].min.x, reference.quads[i].min.x, 2.0f / std::min(scale, 1.0f));
      EXPECT_NEAR(scaled.quads[i].max.y, reference.quads[i].max.y, 2.0f / std::min(scale, 1.0f));
    }
  }
}

TEST(TextMeasurementTests, KerningTightensPairsUnlessTurnedOff) {
  // The large size makes the kerning of this pair exceed one unit, which the strict comparison
  // below needs.
  TextSettings settings = Settings(50);
  const float av = TextGenerator::PreferredWidth("AV", settings);
  const float a = TextGenerator::PreferredWidth("A", settings);
  const float v = TextGenerator::PreferredWidth("V", settings);
  auto face = FontLibrary::Default();
  // Kerning is returned as a fraction of the font size, so it is multiplied by 50. It is negative
  // for this pair, which makes the sum smaller than the two separate widths.
  EXPECT_NEAR(av, a + v + face->Kerning(face->Glyph(U'A').index, face->Glyph(U'V').index) * 50, 1e-3f);
  // Guards the previous check: if the face reported no kerning at all, that equation would still
  // hold, but this one would fail.
  EXPECT_LT(av, a + v - 1);
  settings.kerning = false;
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("AV", settings), a + v);
}

TEST(TextMeasurementTests, HeightFollowsLinesSpacingAndMargins) {
  TextSettings settings = Settings();
  // LineHeight is relative to the font size, and 20 is the size that Settings() gives.
  const float line = FontLibrary::Default()->LineHeight() * 20;
  EXPECT_FLOAT_EQ(TextGenerator::PreferredHeight("one", settings, 1000), line);
  // The break at the end opens a third, empty line, and that line counts towards the height.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredHeight("one\ntwo\n", settings, 1000), 3 * line);
  EXPECT_EQ(TextGenerator::PreferredHeight("", settings, 1000), 0.0f);
  settings.lineSpacing = 2;
  // The factor applies to both lines, the last one included: 2 lines * 2 = 4 line heights.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredHeight("one\ntwo", settings, 1000), 4 * line);
  settings.lineSpacing = 1;
  settings.extraLineSpacing = 50;   // half the size per line
  settings.paragraphSpacing = 100;  // the size after each break
  // At size 20, an extra spacing of 50 adds 10 to each of the two lines, and a paragraph spacing
  // of 100 adds 20 once, for the single break.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredHeight("one\ntwo", settings, 1000), 2 * (line + 10) + 20);
  settings = Settings();
  // Four different values show which sides are added: 5 + 11 = 16 goes to the height and 3 + 7 =
  // 10 to the width.
  settings.margins = {3, 5, 7, 11};
  EXPECT_FLOAT_EQ(TextGenerator::PreferredHeight("one", settings, 1000), line + 16);
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("one", settings), TextGenerator::PreferredWidth("one", Settings()) + 10);
  // Wrapping at a narrower width adds lines.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredHeight("one two three", Settings(), TextGenerator::PreferredWidth("one two", Settings()) + 1), 2 * line);
}

TEST(TextWrapTests, BreaksAtSpacesAndBreaksWordsLongerThanALine) {
  TextGenerator generator;
  const TextSettings settings = Settings();
  // The half unit keeps rounding from pushing "hello world" onto two lines, yet is too little to
  // let another character in.
  const float width = TextGenerator::PreferredWidth("hello world", settings) + 0.5f;
  // A source text and the lines it should wrap into. Spaces at a wrap stay at the end of the line
  // they follow, so joining wrapped lines gives back the text; a line break is left out.
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"hello world again", {"hello world ", "again"}},
      {"hello   world", {"hello   ", "world"}},
      {"a\n\nb", {"a", "", "b"}},
      {"hello world\nagain", {"hello world", "again"}},
      {"hello worldhelloworld", {"hello ", "worldhellowor", "ld"}},
  };
  for (const auto& c : cases) {
    const TextLayout& layout = generator.Populate(c.text, settings, {0, 0, width, 1000});
    if (c.text == "hello worldhelloworld") {
      // The exact split depends on the glyphs; the rule is that every character stays, in order, and no
      // line is wider than the box.
      std::string joined;
      for (const auto& line : LineTexts(layout, c.text)) joined += line;
      EXPECT_EQ(joined, c.text);
      EXPECT_GE(layout.LineCount(), 3);
    } else {
      EXPECT_EQ(LineTexts(layout, c.text), c.lines) << c.text;
    }
    // Line width leaves out trailing spaces. "hello world " passes for that reason alone: with its
    // last space counted it would be wider than the box.
    for (const auto& line : layout.lines) EXPECT_LE(line.width, width + 1e-3f) << c.text;
  }
  // A box narrower than any character: one character a line, never an empty one.
  const TextLayout& narrow = generator.Populate("abc de", settings, {0, 0, 1, 1000});
  // The space joins "c" although the box is already full, so it does not get a line to itself. The
  // extra parentheses keep the commas of the braced list from being read as macro arguments.
  EXPECT_EQ(LineTexts(narrow, "abc de"), (std::vector<std::string>{"a", "b", "c ", "d", "e"}));
  // Without wrap a paragraph is one line whatever the box.
  TextSettings unwrapped = settings;
  unwrapped.wordWrap = false;
  EXPECT_EQ(generator.Populate("hello world again", unwrapped, {0, 0, 10, 1000}).LineCount(), 1);
}

TEST(TextAlignmentTests, NineAnchorsPlaceTheTextInTheBox) {
  TextGenerator generator;
  // Centred on the origin, so the edges are at -100 and 100 across and at -50 and 50 up. Centred
  // text then starts at minus half its width.
  const Rect box{-100, -50, 200, 100};
  const float width = TextGenerator::PreferredWidth("Hi", Settings());
  const float height = TextGenerator::PreferredHeight("Hi", Settings(), 1000);
  using H = HorizontalTextAlignment;
  using V = VerticalTextAlignment;
  for (auto v : {V::Top, V::Middle, V::Bottom}) {
    for (auto h : {H::Left, H::Center, H::Right}) {
      TextSettings settings = Settings();
      settings.horizontalAlignment = h;
      settings.verticalAlignment = v;
      const TextLayout& layout = generator.Populate("Hi", settings, box);
      const float left = layout.characters[0].cursorPos.x;
      const float top = layout.lines[0].topY;
      const float expectedLeft = h == H::Left ? -100 : h == H::Center ? -width / 2 : 100 - width;
      // The top of the text block is what is compared. With a height of 24 it lies at 50 for top,
      // 12 for middle and -50 + 24 = -26 for bottom.
      const float expectedTop = v == V::Top ? 50 : v == V::Middle ? height / 2 : -50 + height;
      EXPECT_NEAR(left, expectedLeft, 1e-3f) << int(h) << "," << int(v);
      EXPECT_NEAR(top, expectedTop, 1e-3f) << int(h) << "," << int(v);
      for (const auto& quad : layout.quads) {
        // Glyph ink need not match the advance width exactly, hence one unit of slack on both
        // sides.
        EXPECT_GE(quad.min.x, box.XMin() - 1);
        EXPECT_LE(quad.max.x, box.XMax() + 1);
      }
    }
  }
}

TEST(TextAlignmentTests, JustifiedWrappedLinesReachTheRightEdgeButTheLastDoesNot) {
  TextGenerator generator;
  TextSettings settings = Settings();
  settings.horizontalAlignment = HorizontalTextAlignment::Justified;
  const std::string text = "one two three four five six seven eight nine";
  const TextLayout& layout = generator.Populate(text, settings, {0, 0, 160, 1000});
  // At least three lines are needed so that more than one justified line is checked besides the
  // last.
  ASSERT_GE(layout.LineCount(), 3);
  for (int k = 0; k < layout.LineCount(); ++k) {
    const auto& line = layout.lines[k];
    // endCharIdx is one past the line's last character. The walk back skips the spaces left at the
    // wrap, which hang beyond the edge and must not count, and it ends because each line holds a
    // word.
    int lastInk = line.endCharIdx - 1;
    while (text[layout.characters[lastInk].byteIndex] == ' ') --lastInk;
    const float right = layout.characters[lastInk].cursorPos.x + layout.characters[lastInk].charWidth;
    if (k + 1 < layout.LineCount()) {
      EXPECT_NEAR(right, 160, 1e-2f) << k;
    } else {
      // The last line keeps its natural spacing. Asking for 10 units of clearance tells it apart
      // from a line that was stretched and only rounded short.
      EXPECT_LT(right, 150) << k;
    }
  }
}

TEST(TextOverflowTests, VerticalTruncateDropsLinesThatDoNotFitAndEllipsisMarksTheCut) {
  TextGenerator generator;
  const std::string text = "first\nsecond\nthird\nfourth";
  TextSettings settings = Settings();
  const float line = FontLibrary::Default()->LineHeight() * 20;
  // Two and a half lines high, so two lines fit whole and the third would be cut through.
  const Rect box{0, 0, 300, line * 2.5f};

  settings.verticalOverflow = TextOverflowMode::Overflow;
  const TextLayout& all = generator.Populate(text, settings, box);
  EXPECT_EQ(all.visibleLineCount, 4);
  EXPECT_FALSE(all.truncated);
  // One quad for each letter of the four words; the three line breaks draw nothing.
  EXPECT_EQ(GlyphQuadCount(all), 5 + 6 + 5 + 6);

  settings.verticalOverflow = TextOverflowMode::Truncate;
  const TextLayout& cut = generator.Populate(text, settings, box);
  // Truncating hides lines but does not remove them: the layout still has all four, and only the
  // visible count and the quads shrink.
  EXPECT_EQ(cut.LineCount(), 4);
  EXPECT_EQ(cut.visibleLineCount, 2);
  EXPECT_TRUE(cut.truncated);
  EXPECT_EQ(GlyphQuadCount(cut), 5 + 6);
  // Counts quads of any kind, so it also shows that plain truncation adds no ellipsis quad to the
  // 5 + 6 letters.
  EXPECT_EQ(cut.quads.size(), 11u);
  // find returns a byte offset. It can index characters directly because this text is plain ASCII,
  // one byte for each character.
  EXPECT_FALSE(cut.characters[text.find("third")].visible);
  EXPECT_TRUE(cut.characters[text.find("second")].visible);
  // The caret still has a place on dropped lines.
  EXPECT_EQ(cut.characters[text.find("third")].line, 2);

  settings.verticalOverflow = TextOverflowMode::Ellipsis;
  const TextLayout& marked = generator.Populate(text, settings, box);
  EXPECT_EQ(marked.visibleLineCount, 2);
  ASSERT_FALSE(marked.quads.empty());
  // A character of -1 marks a quad that stands for no character of the source, which is also how
  // GlyphQuadCount leaves it out.
  EXPECT_EQ(marked.quads.back().character, -1) << "the ellipsis closes the last line shown";
  EXPECT_GT(marked.quads.back().min.x, marked.quads[marked.quads.size() - 2].min.x);
  // lines[1] is the second and last visible line. The quad's lower edge is compared because the
  // dots rest on the baseline.
  EXPECT_NEAR(marked.quads.back().min.y, marked.lines[1].baseline, 1.0f) << "its dots sit on that line";

  // A box lower than one line shows nothing when truncating.
  settings.verticalOverflow = TextOverflowMode::Truncate;
  EXPECT_TRUE(generator.Populate(text, settings, {0, 0, 300, line / 2}).quads.empty());
}

TEST(TextOverflowTests, HorizontalCutWithoutWrapKeepsInkInsideTheBox) {
  TextGenerator generator;
  const std::string text = "a line much longer than its box";
  TextSettings settings = Settings();
  settings.wordWrap = false;
  // Starts at x = 10, so its right edge is 130. Code that mistook the width for the edge would cut
  // at 120 or misplace the line.
  const Rect box{10, 0, 120, 100};
  for (auto mode : {TextOverflowMode::Truncate, TextOverflowMode::Ellipsis}) {
    settings.horizontalOverflow = mode;
    const TextLayout& layout = generator.Populate(text, settings, box);
    EXPECT_TRUE(layout.truncated);
    ASSERT_FALSE(layout.quads.empty());
    for (const auto& quad : layout.quads) EXPECT_LE(quad.max.x, box.XMax() + 1.0f);
    // The text has 25 letters besides its spaces; fewer than 15 left shows a real cut, not the
    // loss of a letter or two.
    EXPECT_LT(GlyphQuadCount(layout), 15);
    EXPECT_EQ(layout.quads.back().character == -1, mode == TextOverflowMode::Ellipsis);
    EXPECT_LE(layout.lines[0].width, 120.0f + 1e-3f);
    // The preferred width still describes the whole text, so a layout that asks for it can grow
    // the box and undo the cut.
    EXPECT_EQ(layout.preferredWidth, TextGenerator::PreferredWidth(text, settings));
  }
  settings.horizontalOverflow = TextOverflowMode::Overflow;
  const TextLayout& over = generator.Populate(text, settings, box);
  EXPECT_FALSE(over.truncated);
  // 1 + 4 + 4 + 6 + 4 + 3 + 3 letters; the spaces have no quads.
  EXPECT_EQ(GlyphQuadCount(over), 25);
}

TEST(TextAutoSizeTests, PicksTheLargestWholeSizeThatFits) {
  TextGenerator generator;
  const std::string text = "Best fit text in a box";
  TextSettings settings = Settings(14);
  settings.autoSize = true;
  settings.autoSizeMin = 6;
  settings.autoSizeMax = 60;
  const Rect box{0, 0, 200, 60};
  const TextLayout& layout = generator.Populate(text, settings, box);
  const float chosen = layout.fontSize;
  EXPECT_EQ(chosen, std::floor(chosen));
  // The chosen size must lie strictly between the set size of 14 and the maximum of 60, so neither
  // of them can be mistaken for a result of the search.
  EXPECT_GT(chosen, 14);
  EXPECT_LT(chosen, 60);
  // A separate generator, so that the trial layouts below leave the one held by reference above
  // untouched.
  TextGenerator check;
  // Repeats the fitting rule independently, with auto size off: wrap at the given size, then
  // require each line to be within the width and the total height within the box.
  auto fits = [&](float size) {
    const TextLayout& at = check.Populate(text, Settings(size), box);
    bool narrow = true;
    for (const auto& line : at.lines) narrow = narrow && line.width <= 200;
    return narrow && at.preferredHeight <= 60;
  };
  EXPECT_TRUE(fits(chosen));
  // Together with the check before it, this pins the result to the edge: the chosen size fits and
  // the next whole size does not.
  EXPECT_FALSE(fits(chosen + 1));
  // Preferred sizes stay those of the set size.
  EXPECT_FLOAT_EQ(layout.preferredWidth, TextGenerator::PreferredWidth(text, Settings(14)));
  // Nothing fits a tiny box: the minimum.
  EXPECT_EQ(generator.Populate(text, settings, {0, 0, 5, 5}).fontSize, 6);
}

TEST(TextStyleTests, StylesCaseAndStrokes) {
  TextSettings settings = Settings();
  const float normal = TextGenerator::PreferredWidth("Bold text", settings);
  settings.fontStyle = FontStyles::Bold;
  EXPECT_GT(TextGenerator::PreferredWidth("Bold text", settings), normal);
  settings.fontStyle = FontStyles::Italic;
  // Slanting changes the shape of the glyphs but not how far each one advances.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("Bold text", settings), normal);
  settings.fontStyle = FontStyles::UpperCase;
  // Case mapping goes letter by letter and so cannot lengthen the text: "ß" stays as it is and
  // does not become "SS", while "ü" becomes "Ü".
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("straße ünd", settings), TextGenerator::PreferredWidth("STRAßE ÜND", Settings()));
  settings.fontStyle = FontStyles::LowerCase;
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("ÀB Ω", settings), TextGenerator::PreferredWidth("àb ω", Settings()));
  settings.fontStyle = FontStyles::SmallCaps;
  // Lower-case letters become capitals at 0.8 of the size (no kerning across the two sizes).
  EXPECT_NEAR(TextGenerator::PreferredWidth("Ab", settings),
              TextGenerator::PreferredWidth("A", Settings()) + 0.8f * TextGenerator::PreferredWidth("B", Settings()), 1e-3f);

  TextGenerator generator;
  settings = Settings();
  settings.fontStyle = FontStyles::Underline | FontStyles::Strikethrough;
  // The space at the end is there to show that the strokes stop before it.
  const TextLayout& layout = generator.Populate("under line ", settings, {0, 0, 500, 100});
  std::vector<TextQuad> strokes;
  for (const auto& quad : layout.quads) {
    // Strokes belong to no source character, so a negative index separates them from the letters.
    if (quad.character < 0) strokes.push_back(quad);
  }
  ASSERT_EQ(strokes.size(), 2u);
  const float inkRight = layout.lines[0].width;
  for (const auto& stroke : strokes) {
    EXPECT_NEAR(stroke.min.x, 0, 1e-3f);
    EXPECT_NEAR(stroke.max.x, inkRight, 1e-3f) << "a stroke ends with the ink, not under trailing spaces";
    // Both corners sample the same point of the atlas, which fills the stroke evenly with one
    // value.
    EXPECT_EQ(stroke.uvMin, stroke.uvMax);
  }
  const float baseline = layout.lines[0].baseline;
  // One stroke lies wholly below the baseline and the other wholly above it. Taking the minimum
  // and maximum avoids assuming which of them is emitted first.
  EXPECT_LT(std::min(strokes[0].max.y, strokes[1].max.y), baseline);
  EXPECT_GT(std::max(strokes[0].min.y, strokes[1].min.y), baseline);
}

TEST(TextCaretTests, OneCaretPerCodePointPlusTheEnd) {
  TextGenerator generator;
  const std::string text = "aé€\n𝄞b";
  const TextLayout& layout = generator.Populate(text, Settings(), {0, 0, 500, 100});
  ASSERT_EQ(layout.characters.size(), 7u);
  // Offsets follow the UTF-8 lengths 1, 2, 3, 1, 4 and 1, so the sixth code point starts at 11 and
  // the extra caret sits at the end, byte 12.
  const std::uint32_t bytes[] = {0, 1, 3, 6, 7, 11, static_cast<std::uint32_t>(text.size())};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(layout.characters[i].byteIndex, bytes[i]) << i;
  EXPECT_EQ(layout.characters[0].cursorPos.x, 0.0f);
  EXPECT_LT(layout.characters[1].cursorPos.x, layout.characters[2].cursorPos.x);
  // Index 3 is the line break itself; the character after it opens the second line at the left
  // edge.
  EXPECT_EQ(layout.characters[4].line, 1);
  EXPECT_EQ(layout.characters[4].cursorPos.x, 0.0f);
  EXPECT_EQ(layout.characters[6].line, 1);
  EXPECT_NEAR(layout.characters[6].cursorPos.x, layout.characters[5].cursorPos.x + layout.characters[5].charWidth, 1e-4f);
  EXPECT_LT(layout.characters[4].cursorPos.y, layout.characters[0].cursorPos.y);
  // Ill-formed bytes are one replacement character each, never skipped text.
  const std::string broken = "a\xff\xc3z";
  // Four bytes give four characters plus the end. 0xC3 announces a two-byte sequence, but "z"
  // cannot continue it, so "z" is kept as a character of its own.
  EXPECT_EQ(generator.Populate(broken, Settings(), {0, 0, 500, 100}).characters.size(), 5u);
}

TEST(TextQuadTests, QuadsSampleTheirGlyphsAndAtlasGrowthMarksLayoutsStale) {
  TextGenerator generator;
  TextSettings settings = Settings(40);
  settings.font = FontLibrary::Face(FontLibrary::MonospaceFaceName);
  settings.color = Color{0.25f, 0.5f, 0.75f, 1};
  const TextLayout& layout = generator.Populate("Ag", settings, {0, 0, 500, 100});
  ASSERT_EQ(layout.quads.size(), 2u);
  // One face at one pixel size needs a single atlas, so the first entry serves both quads.
  ASSERT_EQ(layout.atlases.size(), 1u);
  const GlyphAtlas& atlas = *layout.atlases[0].atlas;
  for (const auto& quad : layout.quads) {
    EXPECT_EQ(quad.color, settings.color);
    EXPECT_LT(quad.uvMin.x, quad.uvMax.x);
    EXPECT_LT(quad.uvMin.y, quad.uvMax.y);
    EXPECT_LE(quad.uvMax.x, 1.0f);
    // The quad covers as many canvas units as its bitmap has pixels at scale 1.
    EXPECT_NEAR((quad.uvMax.x - quad.uvMin.x) * atlas.Width(), quad.max.x - quad.min.x, 0.1f);
  }
  // 'g' hangs below the baseline, 'A' does not.
  EXPECT_GE(layout.quads[0].min.y, layout.lines[0].baseline - 1);
  EXPECT_LT(layout.quads[1].min.y, layout.lines[0].baseline - 2);
  EXPECT_FALSE(layout.IsStale());

  std::string many;
  // These 256 code points fit the two-byte form of UTF-8. For 0x410, the shift gives 0x10 and so
  // 0xD0, and the low six bits give 0x10 and so 0x90.
  for (char32_t c = 0x400; c < 0x500; ++c) {
    // Cyrillic, encoded by hand: two bytes each.
    many += static_cast<char>(0xC0 | (c >> 6));
    many += static_cast<char>(0x80 | (c & 0x3F));
  }
  // The text is laid out by another generator to show that atlases are shared: the first layout
  // goes stale although its own generator was not used again.
  TextGenerator other;
  settings.fontSize = 80;
  settings.scaleFactor = 0.5f;  // the same atlas: 40 pixels
  // The huge box keeps the size of the text from hiding any of the glyphs that must enter the
  // atlas.
  other.Populate(many, settings, {0, 0, 100000, 100000});
  EXPECT_TRUE(generator.Layout().IsStale());
}

TEST(TextDegenerateTests, UnusableSizesAndScalesDrawNothingOrStayFinite) {
  TextGenerator generator;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A font size and a scale to try, and whether any quads should come out.
  struct Case {
    float size;
    float scale;
    bool draws;
  };
  // A size that is not finite and positive draws nothing, whereas an unusable scale must not hide
  // the text. The last case is finite but enormous and must still give finite quads.
  const Case cases[] = {{nan, 1, false}, {-5, 1, false}, {0, 1, false}, {inf, 1, false},
                        {20, nan, true}, {20, 0, true},  {20, -2, true}, {1e9f, 1, true}};
  for (const auto& c : cases) {
    TextSettings settings = Settings(c.size);
    settings.scaleFactor = c.scale;
    // Has no part in the first layout; it matters once autoSize is switched on below, where the
    // bound must not make the chosen size NaN.
    settings.autoSizeMin = nan;
    const TextLayout& layout = generator.Populate("ab", settings, {0, 0, 100, 100});
    EXPECT_EQ(layout.quads.empty(), !c.draws) << c.size << " " << c.scale;
    for (const auto& quad : layout.quads) {
      EXPECT_TRUE(std::isfinite(quad.min.x) && std::isfinite(quad.max.y) && std::isfinite(quad.uvMax.x));
    }
    EXPECT_TRUE(std::isfinite(TextGenerator::PreferredWidth("ab", settings)));
    settings.autoSize = true;
    EXPECT_TRUE(std::isfinite(generator.Populate("ab", settings, {0, 0, 100, 100}).fontSize));
  }
}

}  // namespace
}  // namespace VornEngine::UI
