#pragma once
// JPEG encoding and decoding: the project's only libjpeg code. Rows are top to bottom as in the file; graphics flips
// them into its bottom-up order.

#include <cstdint>
#include <span>
#include <vector>

namespace Formats {

// What the header declares.
struct JpegInfo {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  int Components = 0;  // colour channels in the file: 1 grey, 3 YCbCr or RGB, 4 CMYK
  bool Progressive = false;
};

// The largest image Decode accepts; callers may pass lower limits.
struct JpegLimits {
  std::uint32_t MaxSide = 8192;
  std::uint64_t MaxPixels = std::uint64_t{8192} * 8192;
};

// Decoded pixels: 8-bit RGB, Width * Height * 3 bytes, rows top to bottom.
struct JpegImage {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::vector<std::uint8_t> Rgb;
};

class Jpeg {
 public:
  // ---- Encoding ----
  // pixels must hold width * height * 3 bytes of RGB, rows top to bottom; width and height must be 1 to 65500 and
  // quality 1 to 100 (ArgumentException). The output is the same for the same pixels and quality.
  static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> pixels, std::uint32_t width,
                                          std::uint32_t height, int quality);

  // ---- Decoding ----
  // Reads the header only. Damaged data throws InvalidDataException with libjpeg's text.
  static JpegInfo ReadInfo(std::span<const std::uint8_t> bytes);
  // Grey and colour input come out as RGB8. An image over the limits throws InvalidDataException before any pixel
  // memory is taken. Damaged data throws it with libjpeg's text, and so does data libjpeg would only warn about
  // (a truncated file, corrupt entropy data): those would otherwise decode into grey patches.
  static JpegImage Decode(std::span<const std::uint8_t> bytes, const JpegLimits& limits = {});
};

}  // namespace Formats
