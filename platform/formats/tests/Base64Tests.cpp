/*
 * Checks Base64 in both directions on known pairs and on all 256 byte values, then which texts
 * decoding refuses with FormatException.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Base64.h"

namespace {

std::vector<std::uint8_t> TextBytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, MatchesTheStandardVectors) {
  // RFC 4648 section 10.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Formats::Base64::Encode(TextBytes(plain)), encoded);
    EXPECT_EQ(Formats::Base64::Decode(encoded), TextBytes(plain)) << encoded;
  }
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  std::string text = Formats::Base64::Encode(all);
  // These are digits 62 and 63, the two that the URL-safe alphabet replaces, so the round trip is
  // known to cover them.
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  EXPECT_EQ(Formats::Base64::Decode(text), all);
}

TEST(Base64Test, DecodingSkipsWhiteSpaceOnly) {
  EXPECT_EQ(Formats::Base64::Decode(" Zm9v\r\nYmFy\t"), TextBytes("foobar"));
  EXPECT_EQ(Formats::Base64::Decode("Zm8=\n"), TextBytes("fo"));
  // Covers a foreign character, groups cut short, padding that comes early, in excess or before
  // more text, the URL-safe digits, and a byte above 127.
  const char* bad[] = {"Zm9v!", "Zm9", "Z", "Zm9vY", "=Zm8", "Z===", "Zm8=Zm8=", "Zm=8", "Zm8==", "Zm9v-_", "Zm\x80v"};
  for (const char* text : bad) EXPECT_THROW(Formats::Base64::Decode(text), VornEngine::FormatException) << text;
}

}  // namespace
