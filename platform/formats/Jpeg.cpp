#include "platform/formats/Jpeg.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <new>
#include <string>

#include "platform/engine/Exceptions.h"

// libjpeg reports errors through a callback that must not return, so it longjmps back. Every function that calls
// setjmp here keeps only trivially destructible locals, and every C++ object (vectors, handles) lives in a caller's
// frame, which the jump never crosses.

namespace Formats {

namespace {

// The error manager libjpeg calls, with the jump target and the text of the last error.
struct ErrorState {
  jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
};

void OnError(j_common_ptr info) {
  auto* state = reinterpret_cast<ErrorState*>(info->err);
  info->err->format_message(info, state->message);
  std::longjmp(state->jump, 1);
}

// Level -1 is a warning: libjpeg warns about damaged data (a truncated file, bad entropy data) and then fills the
// rest of the picture with grey. A damaged picture is refused instead. Other levels are trace output.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) OnError(info);
}

void InstallErrors(jpeg_error_mgr*& slot, ErrorState& errors) {
  slot = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnError;
  errors.manager.emit_message = OnMessage;
}

[[noreturn]] void ThrowDamaged(const ErrorState& errors) {
  throw VornEngine::InvalidDataException(std::string("Damaged JPEG data: ") + errors.message + ".");
}

// ---- Decoding steps (no destructors in these frames) ----

bool BeginRead(jpeg_decompress_struct& info, ErrorState& errors, const std::uint8_t* data, std::size_t size) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  return true;
}

bool StartRgb(jpeg_decompress_struct& info, ErrorState& errors) {
  if (setjmp(errors.jump)) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  return true;
}

bool ReadRows(jpeg_decompress_struct& info, ErrorState& errors, std::uint8_t* pixels, std::size_t stride) {
  if (setjmp(errors.jump)) return false;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + std::size_t{info.output_scanline} * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

// Owns a decompress struct: destroyed on every path, even when the header read that follows its creation throws.
class Decompressor {
 public:
  Decompressor() = default;
  ~Decompressor() { jpeg_destroy_decompress(&m_info); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  jpeg_decompress_struct& Info() { return m_info; }

 private:
  jpeg_decompress_struct m_info{};  // zeroed, so that destroying it before it was created is safe
};

// One read of a JPEG held in memory, with its header read.
class HeaderRead {
 public:
  explicit HeaderRead(std::span<const std::uint8_t> bytes) {
    InstallErrors(Info().err, m_errors);
    if (!BeginRead(Info(), m_errors, bytes.data(), bytes.size())) Fail();
  }

  jpeg_decompress_struct& Info() { return m_decompressor.Info(); }
  ErrorState& Errors() { return m_errors; }
  [[noreturn]] void Fail() { ThrowDamaged(m_errors); }

 private:
  ErrorState m_errors;
  Decompressor m_decompressor;  // a member, so that a throwing constructor still destroys it
};

// ---- Encoding steps ----

// Collects the output in a vector. Kept trivially destructible but for the pointer to the caller's vector.
struct Destination {
  jpeg_destination_mgr manager;  // first: libjpeg hands back a pointer to it
  std::vector<std::uint8_t>* output = nullptr;
  JOCTET buffer[16384];
};

void Append(j_compress_ptr info, std::size_t count) {
  auto* destination = reinterpret_cast<Destination*>(info->dest);
  bool full = false;
  try {
    destination->output->insert(destination->output->end(), destination->buffer, destination->buffer + count);
  } catch (const std::bad_alloc&) {
    full = true;
  }
  // Outside the handler: a longjmp must not leave a catch block.
  if (full) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
  destination->manager.next_output_byte = destination->buffer;
  destination->manager.free_in_buffer = sizeof destination->buffer;
}

void OnInitDestination(j_compress_ptr info) {
  auto* destination = reinterpret_cast<Destination*>(info->dest);
  destination->manager.next_output_byte = destination->buffer;
  destination->manager.free_in_buffer = sizeof destination->buffer;
}

// libjpeg calls this only with the whole buffer full.
boolean OnBufferFull(j_compress_ptr info) {
  Append(info, sizeof reinterpret_cast<Destination*>(info->dest)->buffer);
  return TRUE;
}

void OnTermDestination(j_compress_ptr info) {
  auto* destination = reinterpret_cast<Destination*>(info->dest);
  Append(info, sizeof destination->buffer - destination->manager.free_in_buffer);
}

bool WriteImage(jpeg_compress_struct& info, ErrorState& errors, Destination& destination, const std::uint8_t* pixels,
                std::uint32_t width, std::uint32_t height, int quality) {
  if (setjmp(errors.jump)) return false;
  jpeg_create_compress(&info);
  destination.manager.init_destination = OnInitDestination;
  destination.manager.empty_output_buffer = OnBufferFull;
  destination.manager.term_destination = OnTermDestination;
  info.dest = &destination.manager;
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::size_t stride = std::size_t{width} * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels + std::size_t{info.next_scanline} * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

// Owns a compress struct, its error manager and its destination.
class Compressor {
 public:
  explicit Compressor(std::vector<std::uint8_t>& output) {
    InstallErrors(m_info.err, m_errors);
    m_destination.output = &output;
  }
  ~Compressor() { jpeg_destroy_compress(&m_info); }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  bool Write(const std::uint8_t* pixels, std::uint32_t width, std::uint32_t height, int quality) {
    return WriteImage(m_info, m_errors, m_destination, pixels, width, height, quality);
  }
  const char* Message() const { return m_errors.message; }

 private:
  ErrorState m_errors;
  Destination m_destination;
  jpeg_compress_struct m_info{};  // zeroed, so that destroying it before it was created is safe
};

}  // namespace

// ---- Encoding ----

std::vector<std::uint8_t> Jpeg::Encode(std::span<const std::uint8_t> pixels, std::uint32_t width,
                                       std::uint32_t height, int quality) {
  if (width == 0 || height == 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION) {
    throw VornEngine::ArgumentException(
        "A JPEG must be between 1 and " + std::to_string(JPEG_MAX_DIMENSION) + " pixels on each side.", "width");
  }
  if (quality < 1 || quality > 100) {
    throw VornEngine::ArgumentException("A JPEG quality is between 1 and 100, not " + std::to_string(quality) + ".",
                                        "quality");
  }
  std::size_t expected = std::size_t{width} * height * 3;
  if (pixels.size() != expected) {
    throw VornEngine::ArgumentException(
        "Expected " + std::to_string(expected) + " bytes of pixels, got " + std::to_string(pixels.size()) + ".",
        "pixels");
  }
  std::vector<std::uint8_t> output;
  Compressor compressor(output);
  if (!compressor.Write(pixels.data(), width, height, quality)) {
    throw VornEngine::InvalidOperationException(std::string("JPEG encoding failed: ") + compressor.Message() + ".");
  }
  return output;
}

// ---- Decoding ----

JpegInfo Jpeg::ReadInfo(std::span<const std::uint8_t> bytes) {
  HeaderRead read(bytes);
  JpegInfo info;
  info.Width = read.Info().image_width;
  info.Height = read.Info().image_height;
  info.Components = read.Info().num_components;
  info.Progressive = read.Info().progressive_mode != 0;
  return info;
}

JpegImage Jpeg::Decode(std::span<const std::uint8_t> bytes, const JpegLimits& limits) {
  HeaderRead read(bytes);
  JpegImage image;
  image.Width = read.Info().image_width;
  image.Height = read.Info().image_height;
  std::uint64_t pixels = std::uint64_t{image.Width} * image.Height;
  if (image.Width > limits.MaxSide || image.Height > limits.MaxSide || pixels > limits.MaxPixels) {
    throw VornEngine::InvalidDataException("The JPEG image of " + std::to_string(image.Width) + " x " +
                                           std::to_string(image.Height) + " pixels is larger than allowed.");
  }
  // Huffman-coded data spends at least one bit on every 8 x 8 block, so a small file claiming a large picture is
  // refused before libjpeg allocates the picture's coefficient buffers. Arithmetic coding has no such floor; those
  // rare files keep only the limits above.
  constexpr std::uint64_t MAX_PIXELS_PER_BYTE = 8 * 64;
  if (!read.Info().arith_code && pixels > MAX_PIXELS_PER_BYTE * bytes.size()) {
    throw VornEngine::InvalidDataException("The JPEG header claims " + std::to_string(image.Width) + " x " +
                                           std::to_string(image.Height) + " pixels, more than its " +
                                           std::to_string(bytes.size()) + " bytes can hold.");
  }
  if (!StartRgb(read.Info(), read.Errors())) read.Fail();
  if (read.Info().output_components != 3 || read.Info().output_width != image.Width ||
      read.Info().output_height != image.Height) {
    throw VornEngine::InvalidDataException("The JPEG image does not decode to RGB8 at its declared size.");
  }
  std::size_t stride = std::size_t{image.Width} * 3;
  image.Rgb.resize(stride * image.Height);
  if (!ReadRows(read.Info(), read.Errors(), image.Rgb.data(), stride)) read.Fail();
  return image;
}

}  // namespace Formats
