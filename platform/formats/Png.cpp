#include "platform/formats/Png.h"

#include <png.h>

#include <cstring>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Exceptions.h"

// libpng reports errors by longjmp. Every function that calls setjmp here keeps only trivially destructible
// locals, and every C++ object (vectors, guards) lives in a caller's frame, which the jump never crosses.

namespace Formats {

namespace {

// Per-call state handed to libpng's callbacks; trivially destructible so that a longjmp may pass over it.
struct Io {
  const std::uint8_t* data = nullptr;  // reading: the input
  std::size_t size = 0;
  std::size_t position = 0;
  std::vector<std::uint8_t>* output = nullptr;  // writing: the result
  char message[256] = {};                       // libpng's error text
};

Io& IoOf(png_structp png) { return *static_cast<Io*>(png_get_io_ptr(png)); }

void OnError(png_structp png, png_const_charp message) {
  auto* io = static_cast<Io*>(png_get_error_ptr(png));
  std::strncpy(io->message, message, sizeof io->message - 1);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, png_size_t length) {
  Io& io = IoOf(png);
  if (length > io.size - io.position) png_error(png, "unexpected end of data");
  std::memcpy(out, io.data + io.position, length);
  io.position += length;
}

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
  Io& io = IoOf(png);
  bool full = false;
  try {
    io.output->insert(io.output->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    full = true;
  }
  // Outside the handler: a longjmp must not leave a catch block.
  if (full) png_error(png, "out of memory");
}

void OnFlush(png_structp) {}

// Owns a read or write struct and its info struct.
class PngHandle {
 public:
  PngHandle(bool writing, Io& io) : m_writing(writing) {
    m_png = writing ? png_create_write_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning)
                    : png_create_read_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning);
    if (m_png) m_info = png_create_info_struct(m_png);
    if (!m_png || !m_info) {
      Destroy();
      throw std::bad_alloc();
    }
  }
  ~PngHandle() { Destroy(); }
  PngHandle(const PngHandle&) = delete;
  PngHandle& operator=(const PngHandle&) = delete;

  png_structp Png() const { return m_png; }
  png_infop Info() const { return m_info; }

 private:
  void Destroy() {
    if (!m_png) return;
    if (m_writing) {
      png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
    } else {
      png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    }
  }

  bool m_writing;
  png_structp m_png = nullptr;
  png_infop m_info = nullptr;
};

[[noreturn]] void ThrowDamaged(const Io& io) {
  throw VornEngine::InvalidDataException(std::string("Damaged PNG data: ") + io.message + ".");
}

// Reads the header and sets up expansion to RGBA8. No destructors in this frame (see the top).
bool ReadHeader(png_structp png, png_infop info, std::uint32_t maxSide) {
  if (setjmp(png_jmpbuf(png))) return false;
  // libpng refuses larger sides itself, and bounds every chunk it keeps in memory.
  png_set_user_limits(png, maxSide, maxSide);
  png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
  png_read_info(png, info);
  return true;
}

bool SetUpExpansion(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  int colorType = png_get_color_type(png, info);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (png_get_bit_depth(png, info) < 8) png_set_expand(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_strip_16(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

bool WriteImage(png_structp png, png_infop info, std::uint32_t width, std::uint32_t height, int colorType,
                png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // One filter and a middle compression level: trying every filter per row and deflating hard doubled the time
  // of a full-screen render's export for a few percent of size.
  png_set_compression_level(png, 3);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

std::vector<png_bytep> RowPointers(const std::uint8_t* pixels, std::uint32_t height, std::size_t stride) {
  std::vector<png_bytep> rows(height);
  for (std::uint32_t y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(pixels + y * stride);
  return rows;
}

}  // namespace

// ---- Encoding ----

std::vector<std::uint8_t> Png::Encode(std::span<const std::uint8_t> pixels, std::uint32_t width,
                                      std::uint32_t height, Channels channels) {
  if (width == 0 || height == 0 || width > PNG_USER_WIDTH_MAX || height > PNG_USER_HEIGHT_MAX) {
    throw VornEngine::ArgumentException("A PNG must be between 1 and 2^31 - 1 pixels on each side.", "width");
  }
  std::size_t stride = std::size_t{width} * static_cast<std::size_t>(channels);
  if (pixels.size() != stride * height) {
    throw VornEngine::ArgumentException("Expected " + std::to_string(stride * height) + " bytes of pixels, got " +
                                            std::to_string(pixels.size()) + ".",
                                        "pixels");
  }
  std::vector<std::uint8_t> output;
  Io io;
  io.output = &output;
  PngHandle handle(true, io);
  png_set_write_fn(handle.Png(), &io, OnWrite, OnFlush);
  std::vector<png_bytep> rows = RowPointers(pixels.data(), height, stride);
  int colorType = channels == Channels::Rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
  if (!WriteImage(handle.Png(), handle.Info(), width, height, colorType, rows.data())) {
    throw VornEngine::InvalidOperationException(std::string("PNG encoding failed: ") + io.message + ".");
  }
  return output;
}

// ---- Decoding ----

namespace {

// A read of one PNG held in memory, with its header read. The header is read with libpng's own ceiling so that an
// oversize image is named as such by the caller, not by libpng.
class HeaderRead {
 public:
  explicit HeaderRead(std::span<const std::uint8_t> bytes) : m_io{bytes.data(), bytes.size()}, m_handle(false, m_io) {
    png_set_read_fn(m_handle.Png(), &m_io, OnRead);
    if (!ReadHeader(Png(), Info(), PNG_USER_WIDTH_MAX)) Fail();
  }
  png_structp Png() const { return m_handle.Png(); }
  png_infop Info() const { return m_handle.Info(); }
  std::uint32_t Width() const { return png_get_image_width(Png(), Info()); }
  std::uint32_t Height() const { return png_get_image_height(Png(), Info()); }
  [[noreturn]] void Fail() { ThrowDamaged(m_io); }

 private:
  Io m_io;
  PngHandle m_handle;  // after m_io: libpng keeps a pointer to it
};

}  // namespace

PngInfo Png::ReadInfo(std::span<const std::uint8_t> bytes) {
  HeaderRead read(bytes);
  PngInfo info;
  info.Width = read.Width();
  info.Height = read.Height();
  info.BitDepth = png_get_bit_depth(read.Png(), read.Info());
  info.ColorType = png_get_color_type(read.Png(), read.Info());
  info.Interlaced = png_get_interlace_type(read.Png(), read.Info()) != PNG_INTERLACE_NONE;
  return info;
}

PngImage Png::Decode(std::span<const std::uint8_t> bytes, const PngLimits& limits) {
  HeaderRead read(bytes);
  PngImage image;
  image.Width = read.Width();
  image.Height = read.Height();
  std::uint64_t pixels = std::uint64_t{image.Width} * image.Height;
  if (image.Width > limits.MaxSide || image.Height > limits.MaxSide || pixels > limits.MaxPixels) {
    throw VornEngine::InvalidDataException("The PNG image of " + std::to_string(image.Width) + " x " +
                                           std::to_string(image.Height) + " pixels is larger than allowed.");
  }
  // Deflate expands at most 1032 times, so the pixel data cannot hold more bytes than that times the file's size:
  // a small file claiming a large picture is refused before the picture is allocated.
  constexpr std::uint64_t DEFLATE_MAX_EXPANSION = 1032;
  const std::uint64_t bitsPerPixel = std::uint64_t{png_get_channels(read.Png(), read.Info())} *
                                     png_get_bit_depth(read.Png(), read.Info());
  if ((pixels * bitsPerPixel + 7) / 8 > DEFLATE_MAX_EXPANSION * bytes.size()) {
    throw VornEngine::InvalidDataException("The PNG header claims " + std::to_string(image.Width) + " x " +
                                           std::to_string(image.Height) + " pixels, more than its " +
                                           std::to_string(bytes.size()) + " bytes can hold.");
  }
  if (!SetUpExpansion(read.Png(), read.Info())) read.Fail();
  std::size_t stride = std::size_t{image.Width} * 4;
  if (png_get_rowbytes(read.Png(), read.Info()) != stride) {
    throw VornEngine::InvalidDataException("The PNG image does not expand to RGBA8.");
  }
  image.Rgba.resize(stride * image.Height);
  std::vector<png_bytep> rows = RowPointers(image.Rgba.data(), image.Height, stride);
  if (!ReadRows(read.Png(), rows.data())) read.Fail();
  return image;
}

}  // namespace Formats
