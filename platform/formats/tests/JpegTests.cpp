/*
 * Encodes small generated pictures, decodes them again and holds the codec to a bounded pixel
 * error. Gradient supplies the pixels for most cases, and WithDeclaredSize patches the header of a
 * finished JPEG so that the declared size no longer fits the data behind it. Bad arguments to
 * Encode must give ArgumentException, while damaged or oversized input to Decode must give
 * InvalidDataException.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Jpeg.h"

namespace {

using Formats::Jpeg;
using Bytes = std::vector<std::uint8_t>;

// A smooth picture (JPEG keeps those close): red grows to the right, green downwards, blue fixed.
Bytes Gradient(std::uint32_t width, std::uint32_t height) {
  Bytes rgb;
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      // The max keeps a side of one pixel from dividing by zero. At width 40 the last column gives
      // 39 * 255 / 39 = 255.
      rgb.push_back(static_cast<std::uint8_t>(x * 255 / std::max(1u, width - 1)));
      rgb.push_back(static_cast<std::uint8_t>(y * 255 / std::max(1u, height - 1)));
      rgb.push_back(96);
    }
  }
  return rgb;
}

// Rewrites the size in the baseline frame header (SOF0: marker, length, precision, height, width).
Bytes WithDeclaredSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
  // The bound i + 8 keeps the last width byte in range. Both sizes are big-endian: 9000 is 0x2328,
  // written as 23 28.
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no baseline frame header";
  return jpeg;
}

TEST(JpegTests, EncodedPixelsDecodeCloseToTheOriginalTopRowFirst) {
  Bytes pixels = Gradient(40, 24);
  Bytes jpeg = Jpeg::Encode(pixels, 40, 24, 95);
  EXPECT_EQ(Jpeg::Encode(pixels, 40, 24, 95), jpeg);

  Formats::JpegInfo info = Jpeg::ReadInfo(jpeg);
  EXPECT_EQ(info.Width, 40u);
  EXPECT_EQ(info.Height, 24u);
  EXPECT_EQ(info.Components, 3);
  EXPECT_FALSE(info.Progressive);

  Formats::JpegImage image = Jpeg::Decode(jpeg);
  ASSERT_EQ(image.Width, 40u);
  ASSERT_EQ(image.Height, 24u);
  ASSERT_EQ(image.Rgb.size(), pixels.size());
  int worst = 0;
  // Bytes promote to int before the subtraction, so a negative difference reaches abs intact.
  for (std::size_t i = 0; i < pixels.size(); ++i) worst = std::max(worst, std::abs(image.Rgb[i] - pixels[i]));
  EXPECT_LE(worst, 12);
  EXPECT_LT(image.Rgb[1], 40);                       // first row: little green
  // Row 23 starts at pixel 23 * 40 = 920, so its green byte is at 2761. A picture decoded upside
  // down would fail here.
  EXPECT_GT(image.Rgb[(23 * 40) * 3 + 1], 215);      // last row: full green
}

TEST(JpegTests, QualityChangesTheBytes) {
  Bytes pixels = Gradient(16, 16);
  EXPECT_LT(Jpeg::Encode(pixels, 16, 16, 10).size(), Jpeg::Encode(pixels, 16, 16, 100).size());
  Formats::JpegImage tiny = Jpeg::Decode(Jpeg::Encode(Bytes{10, 200, 30}, 1, 1, 75));
  EXPECT_EQ(tiny.Width, 1u);
  EXPECT_EQ(tiny.Rgb.size(), 3u);
}

TEST(JpegTests, BadEncodeArgumentsThrow) {
  struct Case {
    std::uint32_t width, height;
    int quality;
    std::size_t bytes;
  };
  // One fault per case: a zero side, a width past the 65535 that JPEG's 16-bit field holds, a
  // quality just outside 1 to 100, and 11 bytes where 2 x 2 x 3 needs 12. The other buffers have
  // the right length, so the length cannot be what is refused.
  for (Case c : {Case{0, 4, 75, 0}, Case{4, 0, 75, 0}, Case{70000, 1, 75, 210000}, Case{2, 2, 0, 12},
                 Case{2, 2, 101, 12}, Case{2, 2, 75, 11}}) {
    Bytes pixels(c.bytes);
    EXPECT_THROW(Jpeg::Encode(pixels, c.width, c.height, c.quality), VornEngine::ArgumentException)
        << c.width << " x " << c.height << " q" << c.quality;
  }
}

TEST(JpegTests, DamagedDataThrowsInvalidData) {
  Bytes jpeg = Jpeg::Encode(Gradient(32, 32), 32, 32, 90);
  struct Case {
    const char* name;
    Bytes bytes;
  };
  Bytes garbage = jpeg;
  // The first half and the two-byte end marker stay as they were. The filler depends only on the
  // index, so each run damages the data alike.
  for (std::size_t i = jpeg.size() / 2; i < jpeg.size() - 2; ++i) garbage[i] = static_cast<std::uint8_t>(i * 37);
  const Case cases[] = {
      {"empty", {}},
      {"not a JPEG", {'h', 'e', 'l', 'l', 'o'}},
      {"header only", Bytes(jpeg.begin(), jpeg.begin() + 20)},
      {"truncated", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2))},
      {"corrupt entropy data", garbage},
  };
  for (const Case& c : cases) {
    try {
      Jpeg::Decode(c.bytes);
      ADD_FAILURE() << c.name << " decoded";
    } catch (const VornEngine::InvalidDataException& e) {
      EXPECT_NE(std::string(e.what()).find("JPEG"), std::string::npos) << c.name;
    }
  }
}

TEST(JpegTests, OversizedHeaderIsRefusedBeforeDecoding) {
  Bytes huge = WithDeclaredSize(Jpeg::Encode(Gradient(8, 8), 8, 8, 75), 9000, 9000);
  // ReadInfo reports the declared size without applying the limits that make Decode refuse it.
  EXPECT_EQ(Jpeg::ReadInfo(huge).Width, 9000u);
  try {
    Jpeg::Decode(huge);
    ADD_FAILURE() << "decoded";
  } catch (const VornEngine::InvalidDataException& e) {
    EXPECT_NE(std::string(e.what()).find("9000 x 9000"), std::string::npos) << e.what();
  }
  // Within the limits, but a few hundred bytes of Huffman data cannot hold 4000 x 4000 pixels.
  Bytes claim = WithDeclaredSize(Jpeg::Encode(Gradient(8, 8), 8, 8, 75), 4000, 4000);
  try {
    Jpeg::Decode(claim);
    ADD_FAILURE() << "decoded";
  } catch (const VornEngine::InvalidDataException& e) {
    EXPECT_NE(std::string(e.what()).find("4000 x 4000 pixels, more than its"), std::string::npos) << e.what();
  }
  // The other side of the same check: a flat picture needs very few bytes per pixel, yet it is
  // genuine and must still decode.
  Bytes flat = Jpeg::Encode(Bytes(1024 * 1024 * 3, 128), 1024, 1024, 75);  // compresses as well as JPEG can
  EXPECT_EQ(Jpeg::Decode(flat).Width, 1024u);
  Bytes small = Jpeg::Encode(Gradient(8, 8), 8, 8, 75);
  // Limits are inclusive: 8 x 8 is 64 pixels, so a side of 7 or a total of 63 refuses the picture,
  // while 8 and 64 let it through.
  EXPECT_THROW(Jpeg::Decode(small, {.MaxSide = 7}), VornEngine::InvalidDataException);
  EXPECT_THROW(Jpeg::Decode(small, {.MaxSide = 100, .MaxPixels = 63}), VornEngine::InvalidDataException);
  EXPECT_EQ(Jpeg::Decode(small, {.MaxSide = 8, .MaxPixels = 64}).Width, 8u);
}

}  // namespace
