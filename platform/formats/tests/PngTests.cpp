/*
 * Checks Png::Encode, Png::Decode and Png::ReadInfo on files from two sources: the encoder itself
 * and PngFile, which assembles chunks byte by byte. PngFile's constructor writes the signature and
 * IHDR, Chunk appends further chunks and returns the object for chaining, and Finish wraps the
 * scanlines in a zlib stream, adds IDAT and IEND and returns the bytes. Chunks such as PLTE and
 * tRNS must therefore be added before Finish. The tests compare decoded RGBA bytes with expected
 * ones, or expect an exception for sizes over the limits and for damaged input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/Png.h"
#include "platform/formats/tests/Crc32.h"

namespace {

using Formats::Png;
using Bytes = std::vector<std::uint8_t>;

// Writes PNG files by hand (stored deflate blocks) so that tests can make the kinds our encoder never writes:
// palette, grey, 16-bit, tRNS and interlaced images, and lying headers.
class PngFile {
 public:
  // The 13 data bytes of IHDR are two big-endian sizes, bit depth, colour type, compression method
  // 0, filter method 0 and the interlace flag. The values are written unchecked, so a test can
  // claim a size that its pixel data does not have.
  PngFile(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType, bool interlaced = false) {
    m_bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), {static_cast<std::uint8_t>(bitDepth), static_cast<std::uint8_t>(colorType), 0, 0,
                                 static_cast<std::uint8_t>(interlaced ? 1 : 0)});
    Chunk("IHDR", header);
  }
  PngFile& Chunk(const char* type, const Bytes& data) {
    // The CRC covers the type and the data but not the length, so both are joined here before the
    // checksum is taken. Exactly four characters of type are read.
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    Put32(m_bytes, static_cast<std::uint32_t>(data.size()));
    m_bytes.insert(m_bytes.end(), body.begin(), body.end());
    Put32(m_bytes, Formats::Testing::Crc32(body));
    return *this;
  }
  // raw holds the filtered scanlines (a filter byte, 0, before each row).
  Bytes Finish(const Bytes& raw) {
    Bytes z = {0x78, 0x01};
    std::size_t at = 0;
    // The loop body runs once even when raw is empty, so the stream still gets a final block, of
    // length 0, as deflate requires.
    do {
      // A stored block keeps its length in 16 bits, so longer data is split into blocks of at most
      // 65535 bytes.
      std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
      // Bit 0 marks the last block and the two type bits stay 0 for "stored". Stored blocks end on
      // a byte boundary, so this header can take a whole byte.
      z.push_back(at + n == raw.size() ? 1 : 0);
      // The length and its complement are both little-endian: n = 3 gives 03 00 FC FF.
      z.insert(z.end(), {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                         static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
      z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
      at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, stored big-endian unlike the block lengths. For {0, 0,
    // 1}, a goes 1, 1, 2 and b goes 1, 2, 4, giving 00 04 00 02.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
      a = (a + c) % 65521;
      b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    Chunk("IDAT", z);
    Chunk("IEND", {});
    return m_bytes;
  }

 private:
  static void Put32(Bytes& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
  }
  Bytes m_bytes;
};

TEST(PngTest, RgbaAndRgbRoundTripTopToBottomAndDeterministically) {
  const std::uint32_t w = 5, h = 3;
  Bytes rgba(w * h * 4), rgb(w * h * 3);
  // The odd multipliers make all bytes of each small buffer distinct, so swapped rows, pixels or
  // channels show up in the comparison.
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37 + 11);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 53 + 7);

  Bytes encoded = Png::Encode(rgba, w, h, Png::Channels::Rgba);
  EXPECT_EQ(encoded, Png::Encode(rgba, w, h, Png::Channels::Rgba));
  auto image = Png::Decode(encoded);
  EXPECT_EQ(image.Width, w);
  EXPECT_EQ(image.Height, h);
  EXPECT_EQ(image.Rgba, rgba);

  auto info = Png::ReadInfo(Png::Encode(rgb, w, h, Png::Channels::Rgb));
  EXPECT_EQ(info.ColorType, 2);
  EXPECT_EQ(info.BitDepth, 8);
  auto fromRgb = Png::Decode(Png::Encode(rgb, w, h, Png::Channels::Rgb));
  // Pixel p starts at p * 4 in the output and at p * 3 in the source. Alpha has no source and must
  // come out opaque.
  for (std::size_t p = 0; p < w * h; ++p) {
    EXPECT_EQ(fromRgb.Rgba[p * 4 + 0], rgb[p * 3 + 0]);
    EXPECT_EQ(fromRgb.Rgba[p * 4 + 2], rgb[p * 3 + 2]);
    EXPECT_EQ(fromRgb.Rgba[p * 4 + 3], 255);
  }
  // The buffer must match the size and channels: rgb holds 45 bytes where 5 x 3 RGBA needs 60. A 0
  // x 0 image is refused even though an empty buffer would match it.
  EXPECT_THROW(Png::Encode(rgb, w, h, Png::Channels::Rgba), VornEngine::ArgumentException);
  EXPECT_THROW(Png::Encode({}, 0, 0, Png::Channels::Rgb), VornEngine::ArgumentException);
}

TEST(PngTest, ExpandsEveryInputKindToRgba8) {
  struct Case {
    const char* name;
    Bytes file;
    Bytes rgba;  // the expected first two pixels
  };
  // Samples narrower than a byte are packed from the high bits down: 0x10 at 4 bits is index 1,
  // then 0, and 0x80 at 1 bit is white, then black. A tRNS shorter than the palette leaves the
  // other entries opaque. For grey, tRNS is one 16-bit value, so {0, 7} makes grey 7 transparent
  // and leaves 9 opaque. 16-bit samples keep their high byte: 0x1234 becomes 0x12.
  const Case cases[] = {
      {"palette with tRNS",
       PngFile(2, 1, 8, 3).Chunk("PLTE", {10, 20, 30, 40, 50, 60}).Chunk("tRNS", {128}).Finish({0, 0, 1}),
       {10, 20, 30, 128, 40, 50, 60, 255}},
      {"4-bit palette", PngFile(2, 1, 4, 3).Chunk("PLTE", {1, 2, 3, 4, 5, 6}).Finish({0, 0x10}),
       {4, 5, 6, 255, 1, 2, 3, 255}},
      {"1-bit grey", PngFile(2, 1, 1, 0).Finish({0, 0x80}), {255, 255, 255, 255, 0, 0, 0, 255}},
      {"grey with tRNS", PngFile(2, 1, 8, 0).Chunk("tRNS", {0, 7}).Finish({0, 7, 9}),
       {7, 7, 7, 0, 9, 9, 9, 255}},
      {"grey and alpha", PngFile(2, 1, 8, 4).Finish({0, 100, 50, 200, 25}), {100, 100, 100, 50, 200, 200, 200, 25}},
      {"16-bit RGB", PngFile(2, 1, 16, 2).Finish({0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 1, 0, 2, 0, 3, 0}),
       {0x12, 0x56, 0x9A, 255, 1, 2, 3, 255}},
      {"16-bit RGBA", PngFile(1, 1, 16, 6).Finish({0, 0xAA, 0, 0xBB, 0, 0xCC, 0, 0xDD, 0}), {0xAA, 0xBB, 0xCC, 0xDD}},
      // Adam7 on 2 x 2: pass 1 holds (0,0), pass 6 (1,0), pass 7 the second row.
      {"interlaced", PngFile(2, 2, 8, 0, true).Finish({0, 1, 0, 2, 0, 3, 4}), {1, 1, 1, 255, 2, 2, 2, 255}},
  };
  for (const Case& c : cases) {
    auto image = Png::Decode(c.file);
    // Stops here if the image is too small, since the next line would otherwise form an iterator
    // past its end.
    ASSERT_GE(image.Rgba.size(), c.rgba.size()) << c.name;
    EXPECT_EQ(Bytes(image.Rgba.begin(), image.Rgba.begin() + static_cast<long>(c.rgba.size())), c.rgba) << c.name;
  }
  // The index picks the "interlaced" row, so it must change if a case is inserted before that one.
  // Byte 8 begins the second row: two pixels of four bytes come first.
  auto interlaced = Png::Decode(cases[7].file);
  EXPECT_EQ(interlaced.Rgba[8], 3);   // rows stay top to bottom
  EXPECT_EQ(interlaced.Rgba[12], 4);
  EXPECT_TRUE(Png::ReadInfo(cases[7].file).Interlaced);
}

TEST(PngTest, RefusesOversizeImagesBeforeReadingPixels) {
  // The header claims a huge image but no pixel data follows: only the size check can stop it.
  Bytes huge = PngFile(100000, 100000, 8, 6).Finish({});
  // ReadInfo reports the claimed size without applying the limits; Decode is what refuses it.
  auto info = Png::ReadInfo(huge);
  EXPECT_EQ(info.Width, 100000u);
  EXPECT_THROW(Png::Decode(huge), VornEngine::InvalidDataException);
  // One past the side limit of 16384, with a height of 1 so that the pixel count stays far below
  // its own limit.
  Bytes wide = PngFile(16385, 1, 8, 6).Finish({});
  EXPECT_THROW(Png::Decode(wide), VornEngine::InvalidDataException);
  Bytes manyPixels = PngFile(16384, 8193, 8, 0).Finish({});   // within the side limit, over 2^27 pixels
  EXPECT_THROW(Png::Decode(manyPixels), VornEngine::InvalidDataException);
  Bytes small = Png::Encode(Bytes(8 * 8 * 3, 9), 8, 8, Png::Channels::Rgb);
  EXPECT_THROW(Png::Decode(small, {.MaxSide = 4}), VornEngine::InvalidDataException);
  // Both limits are inclusive: 8 x 8 is 64 pixels and passes at 64, but fails at 63.
  EXPECT_NO_THROW(Png::Decode(small, {.MaxSide = 8, .MaxPixels = 64}));
  EXPECT_THROW(Png::Decode(small, {.MaxSide = 8, .MaxPixels = 63}), VornEngine::InvalidDataException);
}

TEST(PngTest, RefusesAClaimTheFileCannotHold) {
  // Within the size limits, but deflate cannot expand these few bytes to 4096 x 4096 RGBA.
  Bytes tiny = PngFile(4096, 4096, 8, 6).Finish({});
  // The text is checked as well as the type, because the size limits raise the same exception and
  // would otherwise hide which check refused the file.
  try {
    Png::Decode(tiny);
    ADD_FAILURE() << "decoded";
  } catch (const VornEngine::InvalidDataException& e) {
    EXPECT_NE(std::string(e.what()).find("4096 x 4096 pixels, more than its"), std::string::npos) << e.what();
  }
  // An honest picture that compresses about as well as deflate can still decodes.
  constexpr std::uint32_t SIDE = 1024;
  Bytes flat = Png::Encode(Bytes(SIDE * SIDE * 4, 0), SIDE, SIDE, Png::Channels::Rgba);
  EXPECT_EQ(Png::Decode(flat).Rgba.size(), SIDE * SIDE * 4u);
}

TEST(PngTest, DamagedDataThrowsWithLibpngText) {
  Bytes good = Png::Encode(Bytes(16 * 16 * 4, 200), 16, 16, Png::Channels::Rgba);
  Bytes badCrc = good;
  // Signature 8, length 4, type 4 and data 13 put the stored CRC of IHDR at bytes 29 to 32, so
  // this changes the checksum and leaves the header fields as they were.
  badCrc[30] ^= 0xFF;  // inside IHDR
  Bytes badSignature = good;
  badSignature[1] = 'X';
  // The cut at 20 falls after the width and before the height. The cut of 30 bytes takes the
  // 12-byte IEND chunk and 18 bytes before it. In "missing IDAT" the early IEND comes before the
  // IDAT that Finish adds, so the image ends without pixel data.
  const std::pair<const char*, Bytes> cases[] = {
      {"empty", {}},
      {"signature only", Bytes(good.begin(), good.begin() + 8)},
      {"truncated header", Bytes(good.begin(), good.begin() + 20)},
      {"truncated pixels", Bytes(good.begin(), good.end() - 30)},
      {"bad CRC", badCrc},
      {"bad signature", badSignature},
      {"missing IDAT", PngFile(2, 2, 8, 2).Chunk("IEND", {}).Finish({})},
  };
  for (const auto& [name, bytes] : cases) {
    try {
      Png::Decode(bytes);
      ADD_FAILURE() << name << ": nothing thrown";
    } catch (const VornEngine::InvalidDataException& e) {
      // A message longer than the bare frame shows that a reason was filled in.
      EXPECT_GT(std::string(e.what()).size(), std::string("Damaged PNG data: .").size()) << name;
    }
  }
}

}  // namespace
