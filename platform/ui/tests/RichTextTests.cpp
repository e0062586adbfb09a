/*
 * Runs marked-up strings through TextGenerator and RichTextParser and checks which characters
 * become glyphs, which colour, size and face they take, and which areas count as links. The tests
 * start from RichSettings, which turns markup on with the Basic or the Extended tag set, and lay
 * text out in the wide kBox unless they want it to wrap. Expected counts are taken from the source
 * string: a recognised tag draws nothing, while rejected markup draws a quad for each character
 * that is not a space.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RichTextParser.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/tests/TextTestHelpers.h"

namespace VornEngine::UI {
namespace {

using TextTesting::GlyphQuadCount;

TextSettings RichSettings(RichTextTags tags = RichTextTags::Basic) {
  TextSettings settings;
  settings.fontSize = 20;
  settings.richText = true;
  settings.richTextTags = tags;
  settings.color = Color::black;
  return settings;
}

// A space has no glyph quad, so literal "a<b c" counts 4 of its 5 characters.
int NonSpaceCount(const std::string& text) {
  int count = 0;
  for (char c : text) count += c != ' ' ? 1 : 0;
  return count;
}

const Rect kBox{0, 0, 1000, 200};

TEST(RichTextTests, MarkupStaysLiteralWhenOffUnknownMalformedOrOfTheOtherSet) {
  TextGenerator generator;
  TextSettings off = RichSettings();
  off.richText = false;
  // Three characters of opening tag, the x and four of closing tag make 8 quads once markup is
  // off.
  EXPECT_EQ(GlyphQuadCount(generator.Populate("<b>x</b>", off, kBox)), 8);

  const TextSettings on = RichSettings();
  // Covers unfinished tags, closes without an open, unknown names, values that are missing,
  // unusable or not wanted, and tags that belong to the Extended set.
  const char* literal[] = {
      "<b", "a<b c", "</b>x", "<foo>x", "<b=1>x", "<color=red>x", "<color=#12345>x", "<color=#GG0000>x",
      "<color>x", "<size=abc>x", "<size=-3>x", "<size=0>x", "<size=>x", "</color>x", "</size>x",
      "<u>x</u>", "<s>x</s>", "<link=\"a\">x</link>", "<<b>>", "<>x",
  };
  for (const char* text : literal) {
    const TextLayout& layout = generator.Populate(text, on, kBox);
    const std::string s = text;
    // "<<b>>" keeps its outer brackets: the inner tag is real.
    const int expected = s == "<<b>>" ? 2 : NonSpaceCount(s);
    EXPECT_EQ(GlyphQuadCount(layout), expected) << text;
  }
  // Extended markup reads the package tags.
  EXPECT_EQ(GlyphQuadCount(generator.Populate("<u>x</u><s>y</s>", RichSettings(RichTextTags::Extended), kBox)), 2);
}

TEST(RichTextTests, TagsTakeNoRoomAndCloseTheirOwnKind) {
  TextSettings plain = RichSettings();
  plain.richText = false;
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth("<i></i>abc", RichSettings()), TextGenerator::PreferredWidth("abc", plain));

  RichTextParser parser;
  // The tags overlap on purpose: </b> ends bold while italic stays open, so c is BI, d is -I and e
  // is plain again.
  parser.Parse("a<b>b<i>c</b>d</i>e", RichTextTags::Basic);
  std::string flags;
  for (const auto& span : parser.Spans()) {
    // kTag marks a span of markup and is no index into Styles(), so it has to be skipped before
    // the lookup below.
    if (span.style == RichTextSpan::kTag) continue;
    const auto& style = parser.Styles()[span.style];
    flags += std::string(style.bold ? "B" : "-") + (style.italic ? "I" : "-") + " ";
  }
  EXPECT_EQ(flags, "-- B- BI -I -- ");

  TextGenerator generator;
  const TextLayout& layout = generator.Populate("a<b>b</b>", RichSettings(), kBox);
  // Nine source bytes plus one further entry. Tag bytes keep their entries, so indices still match
  // the source string; entry 1 is the "<" of <b>.
  ASSERT_EQ(layout.characters.size(), 10u);
  EXPECT_EQ(layout.characters[1].charWidth, 0.0f);
  EXPECT_FALSE(layout.characters[1].visible);
}

TEST(RichTextTests, ColoursSizesAndFacesFollowTheTags) {
  TextGenerator generator;
  // Only visible characters get quads, in source order: a, b, c, d, e are 0 to 4, the large H is
  // 5, the normal H is 6, x is 7 and y is 8.
  const TextLayout& layout = generator.Populate(
      "a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e<size=40>H</size>H<b>x</b><i>y</i>", RichSettings(),
      kBox);
  ASSERT_EQ(layout.quads.size(), 9u);
  EXPECT_EQ(layout.quads[0].color, Color::black);
  EXPECT_EQ(layout.quads[1].color, Color::red);
  // The alpha byte 80 is hexadecimal, so 128 of 255. After the inner close, d returns to the
  // enclosing red and not to black.
  EXPECT_EQ(layout.quads[2].color, (Color{0, 1, 0, 128.0f / 255.0f}));
  EXPECT_EQ(layout.quads[3].color, Color::red);
  EXPECT_EQ(layout.quads[4].color, Color::black);

  const auto& big = layout.quads[5];
  const auto& small = layout.quads[6];
  EXPECT_NEAR((big.max.y - big.min.y) / (small.max.y - small.min.y), 2.0f, 0.2f);
  // One line, sized by its largest run, both H on the same baseline.
  EXPECT_EQ(layout.LineCount(), 1);
  EXPECT_NEAR(big.min.y, small.min.y, 1.0f);

  // A quad holds an index into the layout's atlases, since one layout can mix faces and sizes.
  auto atlasOf = [&](const TextQuad& quad) { return layout.atlases[quad.atlas]; };
  EXPECT_EQ(atlasOf(layout.quads[7]).face->Name(), "DejaVuSans-Bold");
  EXPECT_TRUE(atlasOf(layout.quads[8]).atlas->Oblique());
  EXPECT_FALSE(atlasOf(layout.quads[0]).atlas->Oblique());
  EXPECT_EQ(atlasOf(layout.quads[5]).atlas->PixelSize(), 40.0f);
}

TEST(RichTextTests, LinksAreFoundByPointAndGiveOnlyTheirIds) {
  TextGenerator generator;
  // One id is quoted and the other is not; both must come back without quotes.
  const std::string text = "Press <link=\"help\">here</link> or <link=faq>there and more</link>.";
  const TextLayout& layout = generator.Populate(text, RichSettings(RichTextTags::Extended), kBox);
  ASSERT_EQ(layout.links.size(), 2u);
  EXPECT_EQ(layout.LinkId(0), "help");
  EXPECT_EQ(layout.LinkId(1), "faq");
  EXPECT_THROW(layout.LinkId(2), ArgumentOutOfRangeException);
  EXPECT_THROW(layout.LinkId(-1), ArgumentOutOfRangeException);

  // Takes a byte offset into the source string, tags included, and gives a point half the
  // character's width along and 5 units up from its cursor position.
  auto centreOf = [&](std::size_t byte) {
    for (const auto& info : layout.characters) {
      if (info.byteIndex == byte) return Vector2{info.cursorPos.x + info.charWidth / 2, info.cursorPos.y + 5};
    }
    ADD_FAILURE() << "no character at " << byte;
    return Vector2{};
  };
  EXPECT_EQ(layout.FindLink(centreOf(text.find("here"))), 0);
  EXPECT_EQ(layout.FindLink(centreOf(text.find("there") + 2)), 1);
  EXPECT_EQ(layout.FindLink(centreOf(text.find("and"))), 1) << "spaces inside a link belong to it";
  EXPECT_EQ(layout.FindLink(centreOf(text.find("Press"))), -1);
  EXPECT_EQ(layout.FindLink(centreOf(text.find(" or") + 1)), -1);
  EXPECT_EQ(layout.FindLink({-50, -50}), -1);

  // Wrapped, a link has a rectangle per line it covers.
  TextSettings narrow = RichSettings(RichTextTags::Extended);
  // One unit more than "one two" needs leaves no room for "three", which moves to a second line.
  const TextLayout& wrapped = generator.Populate("<link=\"w\">one two three</link>", narrow,
                                                 {0, 0, TextGenerator::PreferredWidth("one two", narrow) + 1, 200});
  ASSERT_EQ(wrapped.LineCount(), 2);
  ASSERT_EQ(wrapped.links.size(), 1u);
  ASSERT_EQ(wrapped.links[0].rects.size(), 2u);
  // y grows upwards, so the first line's rectangle has the larger y.
  EXPECT_GT(wrapped.links[0].rects[0].y, wrapped.links[0].rects[1].y);
}

}  // namespace
}  // namespace VornEngine::UI
