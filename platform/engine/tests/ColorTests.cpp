// Color, Color32 and HTML colour text: the equality tolerance over four components, the sRGB curve, byte
// rounding half to even, and parsing and printing.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/HtmlColor.h"

namespace VornEngine {
namespace {

// Comparing channel by channel makes a failure name the channel that is off.
void ExpectBytes(const Color32& c, int r, int g, int b, int a) {
  EXPECT_EQ(c.r, r);
  EXPECT_EQ(c.g, g);
  EXPECT_EQ(c.b, b);
  EXPECT_EQ(c.a, a);
}

TEST(ColorTest, EqualityToleranceCoversAllFourComponents) {
  // The next float below 1e-5 pins the limit to a single step: a difference of 1e-5 in one
  // component is already unequal, the value just under it still equal. Each channel is tried
  // alone, alpha included.
  const float justBelow = std::nextafter(1e-5f, 0.0f);
  EXPECT_FALSE(Color::clear == (Color{0, 0, 0, 1e-5f}));  // squared difference exactly 9.99999944e-11f
  EXPECT_TRUE(Color::clear == (Color{0, 0, 0, justBelow}));
  EXPECT_FALSE(Color::clear == (Color{1e-5f, 0, 0, 0}));
  EXPECT_TRUE(Color::clear == (Color{0, justBelow, 0, 0}));
  EXPECT_TRUE(Color::red != (Color{1, 0, 0, 0.99f}));
}

TEST(ColorTest, Constants) {
  EXPECT_EQ(Color::yellow.r, 1.0f);
  // This yellow is not pure (1, 1, 0): its bytes are 255, 235 and 4, which is why it prints as
  // FFEB04 below, while the HTML name yellow parses to 255, 255, 0.
  EXPECT_EQ(Color::yellow.g, 235 / 255.0f);
  EXPECT_EQ(Color::yellow.b, 4 / 255.0f);
  EXPECT_EQ(Color::yellow.a, 1.0f);
  EXPECT_EQ(Color::gray, Color::grey);
  EXPECT_EQ(Color::gray, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Color::black, (Color{0, 0, 0, 1}));
  EXPECT_EQ(Color::clear, Color{});
  EXPECT_EQ(Color::cyan, (Color{0, 1, 1, 1}));
  EXPECT_EQ(Color::magenta, (Color{1, 0, 1, 1}));
}

TEST(ColorTest, LinearAndGammaFollowTheSrgbCurveAndKeepAlpha) {
  Color mid{0.5f, 0.5f, 0.5f, 0.3f};
  Color linear = mid.Linear();
  EXPECT_NEAR(linear.r, 0.214041f, 1e-6f);
  // Alpha is not a light intensity, so the curve leaves it alone.
  EXPECT_EQ(linear.a, 0.3f);
  EXPECT_NEAR((Color{0.02f, 0, 1, 1}).Linear().r, 0.02f / 12.92f, 1e-9f);  // the straight segment
  EXPECT_NEAR(linear.Gamma().r, 0.5f, 1e-6f);
  // The values lie on both sides of the point near 0.04 where the sRGB curve changes from a
  // straight line to a power, so both branches, and the joint between them, are checked in each
  // direction.
  for (float c : {0.0f, 0.001f, 0.04f, 0.05f, 0.2f, 0.73f, 1.0f}) {
    Color color{c, c, c, 1};
    EXPECT_NEAR(color.Linear().Gamma().g, c, 1e-6f) << c;
    EXPECT_NEAR(color.Gamma().Linear().b, c, 1e-6f) << c;
  }
}

TEST(ColorTest, Color32RoundsHalfToEvenAndClamps) {
  struct Case {
    int below;  // channel * 255 lands exactly on below + 0.5
    int rounded;
  };
  // Exact halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2, and both 127.5 and 128.5
  // to 128. Plain rounding up would fail on 0, 2, 128 and 254.
  for (Case c : {Case{0, 0}, {1, 2}, {2, 2}, {3, 4}, {127, 128}, {128, 128}, {254, 254}}) {
    float channel = (c.below + 0.5f) / 255.0f;
    // Checks the test's own input: if the division and multiplication did not land exactly on the
    // half, the case would no longer test a tie.
    ASSERT_EQ(channel * 255.0f, c.below + 0.5f);
    Color32 bytes = Color{channel, 0, 0, 0};
    EXPECT_EQ(bytes.r, c.rounded) << c.below << ".5";
  }
  // Out of range values are clamped, so -1 gives 0 and 2 gives 255; 0.2 * 255 is 51, and NaN
  // becomes 0.
  ExpectBytes(Color{-1, 2, 0.2f, std::numeric_limits<float>::quiet_NaN()}, 0, 255, 51, 0);
  Color back = Color32{255, 51, 0, 128};
  EXPECT_EQ(back.r, 1.0f);
  EXPECT_EQ(back.g, 0.2f);
  EXPECT_EQ(back.a, 128 / 255.0f);
  for (int v = 0; v < 256; ++v) {  // every byte survives the round trip
    Color32 bytes{static_cast<std::uint8_t>(v), 0, 0, 0};
    EXPECT_EQ(static_cast<Color32>(static_cast<Color>(bytes)), bytes) << v;
  }
}

TEST(ColorTest, ParsesHtmlHexAndNames) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  // Short forms double each digit, so #F008 reads as FF, 00, 00, 88. Without alpha digits the
  // colour is opaque, and neither hex digits nor names depend on case.
  for (Case c : {Case{"#FF0000", {255, 0, 0, 255}}, {"#ff000080", {255, 0, 0, 128}}, {"#F00", {255, 0, 0, 255}},
                 {"#1a2B3c", {0x1A, 0x2B, 0x3C, 255}}, {"#F008", {255, 0, 0, 0x88}}, {"red", {255, 0, 0, 255}},
                 {"DarkBlue", {0, 0, 0xA0, 255}}, {"lightblue", {0xAD, 0xD8, 0xE6, 255}},
                 {"orange", {0xFF, 0xA5, 0, 255}}, {"grey", {0x80, 0x80, 0x80, 255}}, {"teal", {0, 0x80, 0x80, 255}},
                 {"yellow", {255, 255, 0, 255}}}) {
    Color color;
    ASSERT_TRUE(TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_EQ(static_cast<Color32>(color), c.expected) << c.text;
  }
}

TEST(ColorTest, RejectsMalformedHtmlAndLeavesTheColour) {
  // Only 3, 4, 6 or 8 digits after a hash are accepted, spaces are not trimmed, and gray is
  // unknown although grey is a name.
  for (const char* text : {"", "#", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", " red", "gray",
                           "notacolor", "#FF 000"}) {
    // Green is a marker: a parser that cleared its output before failing would be caught.
    Color color = Color::green;
    EXPECT_FALSE(TryParseHtmlString(text, color)) << text;
    EXPECT_EQ(color, Color::green) << text;
  }
}

TEST(ColorTest, PrintsUpperCaseHexWithoutHash) {
  EXPECT_EQ(ToHtmlStringRGBA(Color32{0x27, 0x27, 0x27, 0xFF}), "272727FF");
  EXPECT_EQ(ToHtmlStringRGB(Color::yellow), "FFEB04");
  EXPECT_EQ(ToHtmlStringRGBA(Color{2, -1, 0.5f, 0}), "FF008000");  // clamped; 127.5 rounds to 128
  Color parsed;
  // The texts are compared and not the floats, because printing rounds to bytes: 0.1 becomes 26,
  // which reads back as about 0.102. A second print must give the same text.
  ASSERT_TRUE(TryParseHtmlString("#" + ToHtmlStringRGBA(Color{0.1f, 0.6f, 0.9f, 0.4f}), parsed));
  EXPECT_EQ(ToHtmlStringRGBA(parsed), ToHtmlStringRGBA(Color{0.1f, 0.6f, 0.9f, 0.4f}));
}

TEST(ColorTest, ArithmeticLerpIndexerAndText) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  // The factor is clamped to 1, so the result stops at white.
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4), Color::white);
  EXPECT_EQ(Color::red * Color::white, Color::red);
  EXPECT_EQ(Color::white * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // Adding does not clamp: the two alphas of 1 make 2.
  EXPECT_EQ(Color::red + Color::blue, (Color{1, 0, 1, 2}));
  Color c = Color::red;
  // Index 3 is alpha, the last one; 4 throws.
  c[3] = 0.25f;
  EXPECT_EQ(c.a, 0.25f);
  EXPECT_THROW(c[4], ArgumentOutOfRangeException);
  EXPECT_EQ(Color::red.ToString(), "(1.00, 0.00, 0.00, 1.00)");
}

}  // namespace
}  // namespace VornEngine
