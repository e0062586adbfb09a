#pragma once
// PNG encoding and decoding: the project's only libpng code. Rows are top to bottom as in the file; graphics flips
// them into its bottom-up order.

#include <cstdint>
#include <span>
#include <vector>

namespace Formats {

// What the header declares.
struct PngInfo {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  int BitDepth = 0;   // bits per channel (or per palette index): 1, 2, 4, 8 or 16
  int ColorType = 0;  // the PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  bool Interlaced = false;
};

// The largest image Decode accepts; callers may pass lower limits.
struct PngLimits {
  std::uint32_t MaxSide = 16384;
  std::uint64_t MaxPixels = std::uint64_t{1} << 27;
};

// Decoded pixels: 8-bit RGBA, Width * Height * 4 bytes, rows top to bottom.
struct PngImage {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::vector<std::uint8_t> Rgba;
};

class Png {
 public:
  enum class Channels { Rgb = 3, Rgba = 4 };

  // ---- Encoding ----
  // pixels must hold width * height * channels bytes, rows top to bottom; width and height must be at least 1.
  // The output is the same for the same pixels: fixed compression and no time chunk.
  static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> pixels, std::uint32_t width,
                                          std::uint32_t height, Channels channels);

  // ---- Decoding ----
  // Reads the header only. Damaged data throws InvalidDataException with libpng's text.
  static PngInfo ReadInfo(std::span<const std::uint8_t> bytes);
  // Palette, grey, 16-bit, tRNS and interlaced input all come out as RGBA8. An image over the limits throws
  // InvalidDataException before any pixel memory is taken; damaged data throws it with libpng's text.
  static PngImage Decode(std::span<const std::uint8_t> bytes, const PngLimits& limits = {});
};

}  // namespace Formats
