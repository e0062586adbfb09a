/*
 * Keeps two copies of a texture's texels: an editable one, in bytes or floats by format, and an
 * applied 8-bit one that back ends read. Writes go to the editable copy through Write, and Apply
 * or ApplyRegion carries them over and bumps the version. Reset rebuilds both copies and is the
 * shared path of Create, Reinitialize and LoadImage. ApplyRegion also records the version before
 * and after it, which lets RegionsAppliedSince tell a back end whether one block is enough. Image
 * data is decoded in full before the texture is touched.
 */
#include "platform/graphics/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SystemInfo.h"
#include "platform/formats/Jpeg.h"
#include "platform/formats/Png.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/RenderTexture.h"

namespace VornEngine {

namespace {

// Outside images are capped before any pixel memory is taken, also when the device could hold more.
constexpr std::uint32_t kLargestImageSide = 8192;

// What an 8-bit format keeps of a colour.
Color32 Kept(TextureFormat format, Color32 c) {
  // Applied on every 8-bit write, so m_bytes already holds what a read should return and Read
  // needs no case per format.
  switch (format) {
    case TextureFormat::Alpha8: return {0, 0, 0, c.a};
    case TextureFormat::RGB24: return {c.r, c.g, c.b, 255};
    default: return c;
  }
}

// Brings any index into 0..size - 1. size must be at least 1, as the modulo would otherwise divide
// by zero; GetPixel returns early for an empty texture.
int Wrapped(int i, int size, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp: return std::clamp(i, 0, size - 1);
    case TextureWrapMode::Mirror: {
      int period = 2 * size;
      // The remainder of a negative number is negative in C++, hence the added period. With size 4
      // the period is 8: i = -1 gives m = 7 and texel 0, and i = 4 gives m = 4 and texel 3, so the
      // edge texel appears twice in a row.
      int m = (i % period + period) % period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::Repeat: break;
  }
  // With size 4, i = -1 gives texel 3 and i = 5 gives texel 1.
  return (i % size + size) % size;
}

// Rows flipped between the texture's bottom-up order and a file's top-down one.
std::vector<std::uint8_t> TopDownBytes(const std::vector<Color32>& pixels, int width, int height, int channels) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels.size() * static_cast<std::size_t>(channels));
  // Starts at the highest row, as that is the first one in a file.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const Color32& c = pixels[static_cast<std::size_t>(y) * width + x];
      bytes.insert(bytes.end(), {c.r, c.g, c.b});
      if (channels == 4) bytes.push_back(c.a);
    }
  }
  return bytes;
}

std::vector<std::byte> AsBytes(const std::vector<std::uint8_t>& bytes) {
  auto span = std::as_bytes(std::span(bytes));
  return {span.begin(), span.end()};
}

// A decoded picture already in the texture's row order, with width * height pixels, so LoadImage
// can move it straight into m_bytes.
struct DecodedImage {
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::ARGB32;
  std::vector<Color32> pixels;  // bottom-up
};

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> signature) {
  // The length is compared first, so empty or short data counts as no match instead of being read
  // past its end.
  return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// The image in the bytes, or a reason it cannot be one.
DecodedImage Decode(std::span<const std::uint8_t> bytes) {
  // The smaller of the fixed cap and the device's limit. The max with 1 comes before the
  // conversion to unsigned, where a negative limit would turn into a huge one.
  std::uint32_t side = std::min<std::uint32_t>(kLargestImageSide, std::max(1, SystemInfo::MaxTextureSize()));
  std::uint64_t area = std::uint64_t{side} * side;
  DecodedImage image;
  std::vector<std::uint8_t> top;  // top-down rows of `channels` bytes
  int channels = 0;
  // The leading bytes alone choose the decoder. Both decoders receive the same side and area
  // limits.
  if (StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) {
    Formats::PngImage png = Formats::Png::Decode(bytes, {.MaxSide = side, .MaxPixels = area});
    image = {static_cast<int>(png.Width), static_cast<int>(png.Height), TextureFormat::ARGB32, {}};
    top = std::move(png.Rgba);
    channels = 4;
  } else if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) {
    Formats::JpegImage jpeg = Formats::Jpeg::Decode(bytes, {.MaxSide = side, .MaxPixels = area});
    image = {static_cast<int>(jpeg.Width), static_cast<int>(jpeg.Height), TextureFormat::RGB24, {}};
    top = std::move(jpeg.Rgb);
    channels = 3;
  } else {
    throw InvalidDataException("The data is neither a PNG nor a JPEG image.");
  }
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // Texture row y comes from file row height - 1 - y: in an image 3 rows high, row 0 is read
    // from file row 2.
    const std::uint8_t* row = top.data() + static_cast<std::size_t>(image.height - 1 - y) * image.width * channels;
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = row + static_cast<std::size_t>(x) * channels;
      // JPEG rows have three bytes a pixel, so p[3] would be the next pixel's red, or past the end
      // at the last one; alpha is set to 255 instead.
      image.pixels[static_cast<std::size_t>(y) * image.width + x] = {p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t{255}};
    }
  }
  return image;
}

}  // namespace

// ---- Construction ----

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain, bool linear) {
  // Checked before the asset is made, so a bad size throws without leaving a half-built texture
  // behind.
  CheckSize(width, height);
  auto* texture = DataAsset::Create<Texture2D>();
  texture->Reset(width, height, format, mipChain, format != TextureFormat::DXT5);
  // Reset does not touch the linear flag, so it also survives a later Reinitialize or LoadImage.
  texture->m_linear = linear;
  return texture;
}

// Sets every texel blank in both copies and does no size check; callers do that first. Remembered
// regions need no clearing: SetSize bumps the version without recording a region, so older entries
// no longer lead to the current version.
void Texture2D::Reset(int width, int height, TextureFormat format, bool mipChain, bool readable) {
  std::size_t count = static_cast<std::size_t>(width) * height;
  // Must come before the calls to IsFloat below, which look at m_format to choose the store to
  // fill.
  m_format = format;
  m_mipChain = mipChain;
  m_readable = readable;
  m_bytes.clear();
  m_floats.clear();
  if (readable && IsFloat()) m_floats.assign(count, Color{});
  if (readable && !IsFloat()) m_bytes.assign(count, Kept(format, {}));
  // Filled for a non-readable texture too, since AppliedPixels must hold width * height texels
  // either way. RGB24 starts with alpha 255 because it goes through Kept.
  m_applied.assign(count, IsFloat() ? Color32{} : Kept(format, {}));
  SetSize(width, height);
}

// ---- Facts ----

int Texture2D::MipmapCount() const {
  if (!m_mipChain) return 1;
  int levels = 1;
  // Halves the longer side, rounding down, until it is 1: 256 x 64 gives 9 levels, and a side of 5
  // goes 5, 2, 1 and gives 3.
  for (int side = std::max(Width(), Height()); side > 1; side /= 2) ++levels;
  return levels;
}

// ---- Reading texels ----

void Texture2D::CheckReadable() const {
  if (!m_readable) {
    throw InvalidOperationException("Texture '" + Name() +
                                    "' is not readable: its pixels are not kept on the CPU, so they cannot be read, "
                                    "written or encoded.");
  }
}

Color Texture2D::Read(std::size_t index) const { return IsFloat() ? m_floats[index] : Color(m_bytes[index]); }

Color Texture2D::GetPixel(int x, int y) const {
  CheckReadable();
  // An empty texture has no texel to wrap to, so it reads as a default colour.
  if (Width() == 0 || Height() == 0) return {};
  return Read(IndexOf(Wrapped(x, Width(), WrapMode()), Wrapped(y, Height(), WrapMode())));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  CheckReadable();
  // The half shift puts whole numbers on texel centres. With width 4, u = 0.125 gives 0, exactly
  // texel 0, while u = 0.5 gives 1.5, an even blend of texels 1 and 2.
  float fx = u * static_cast<float>(Width()) - 0.5f;
  float fy = v * static_cast<float>(Height()) - 0.5f;
  float x0 = std::floor(fx);
  float y0 = std::floor(fy);
  float tx = fx - x0;
  float ty = fy - y0;
  int x = Mathf::FloorToInt(x0);
  int y = Mathf::FloorToInt(y0);
  // GetPixel applies the wrap mode to each neighbour. At u = 0 the left one is texel -1, so Repeat
  // blends in the opposite edge and Clamp the edge itself.
  Color bottom = Color::LerpUnclamped(GetPixel(x, y), GetPixel(x + 1, y), tx);
  Color top = Color::LerpUnclamped(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
  CheckReadable();
  if (IsFloat()) return m_floats;
  return {m_bytes.begin(), m_bytes.end()};
}

std::vector<Color32> Texture2D::GetPixels32() const {
  CheckReadable();
  if (!IsFloat()) return m_bytes;
  // Floats are narrowed to bytes here, so encoding an RGBAFloat texture writes its 8-bit form.
  return {m_floats.begin(), m_floats.end()};
}

// ---- Writing texels ----

template <class C>
void Texture2D::Write(std::size_t index, const C& color) {
  // The one place where a single texel enters the editable copy. The index is not checked, so
  // callers must have tested readability and bounds.
  if (IsFloat()) {
    m_floats[index] = static_cast<Color>(color);
  } else {
    m_bytes[index] = Kept(m_format, static_cast<Color32>(color));
  }
}

template <class C>
void Texture2D::WriteAll(const std::vector<C>& colors) {
  CheckReadable();
  std::size_t count = static_cast<std::size_t>(Width()) * Height();
  // Compared before the first write, so a list of the wrong length leaves the texels unchanged.
  if (colors.size() != count) {
    throw ArgumentException("Texture '" + Name() + "' has " + std::to_string(count) + " pixels, but " +
                                std::to_string(colors.size()) + " colours were given.",
                            "colors");
  }
  for (std::size_t i = 0; i < count; ++i) Write(i, colors[i]);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  CheckReadable();
  // The wrap mode plays no part in writing, unlike in GetPixel.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  Write(IndexOf(x, y), color);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { WriteAll(colors); }

void Texture2D::SetPixels32(const std::vector<Color32>& colors) { WriteAll(colors); }

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
  CheckReadable();
  // Subtracting from the size avoids the overflow that x + blockWidth could have. With width 8 and
  // x = 6, a block 3 wide fails because 3 > 2. An empty block with an empty list passes and writes
  // nothing.
  const bool inside = x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && blockWidth <= Width() - x &&
                      blockHeight <= Height() - y;
  if (!inside || colors.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) {
    throw ArgumentException("Texture '" + Name() + "' cannot take a block of " + std::to_string(colors.size()) +
                                " colours as " + std::to_string(blockWidth) + " x " + std::to_string(blockHeight) +
                                " at (" + std::to_string(x) + ", " + std::to_string(y) + ").",
                            "colors");
  }
  for (int j = 0; j < blockHeight; ++j) {
    for (int i = 0; i < blockWidth; ++i) {
      Write(IndexOf(x + i, y + j), colors[static_cast<std::size_t>(j) * blockWidth + i]);
    }
  }
}

// Mip maps are the back end's to make from the applied level, so recalculateMipMaps asks nothing of the CPU copy.
void Texture2D::ReadPixels(VornEngine::Rect source, int destX, int destY, bool) {
  CheckReadable();
  RenderTexture* active = RenderTexture::Active();
  RenderTexture& target = active ? *active : RenderTexture::ScreenTarget();
  // The store's size alone first: the device is asked for the pixels read, not the whole target.
  const PixelBuffer& pixels = target.Pixels();
  // 64-bit, so that no rectangle, however far out (NaN reads as the lowest int), can overflow the clipping.
  std::int64_t x0 = Mathf::FloorToInt(source.x);
  std::int64_t y0 = Mathf::FloorToInt(source.y);
  std::int64_t width = Mathf::FloorToInt(source.width);
  std::int64_t height = Mathf::FloorToInt(source.height);
  std::int64_t dx = destX;
  std::int64_t dy = destY;
  // The part of [0, width) x [0, height) that lies inside both the source and this texture.
  std::int64_t iFrom = std::max({std::int64_t{0}, -x0, -dx});
  // For example, source.x = -2, width 10 and destX 0, with a target 100 wide and a texture 8 wide,
  // give iFrom = 2 and iTo = 8: target columns 0 to 5 land in texture columns 2 to 7.
  std::int64_t iTo = std::min({width, pixels.Width - x0, Width() - dx});
  std::int64_t jFrom = std::max({std::int64_t{0}, -y0, -dy});
  std::int64_t jTo = std::min({height, pixels.Height - y0, Height() - dy});
  if (width < 0 || height < 0 || iFrom > 0 || jFrom > 0 || iTo < width || jTo < height) {
    Debug::LogWarning("ReadPixels into texture '" + Name() + "': the rectangle (" + std::to_string(x0) + ", " +
                      std::to_string(y0) + ", " + std::to_string(width) + " x " + std::to_string(height) +
                      ") at (" + std::to_string(destX) + ", " + std::to_string(destY) + ") reaches outside the " +
                      std::to_string(pixels.Width) + " x " + std::to_string(pixels.Height) +
                      " source or the texture; only the part inside both is read.");
  }
  // Also ends the call for a negative width or height, since iTo or jTo is then below zero.
  if (iFrom >= iTo || jFrom >= jTo) return;
  // Has to come before the loop, which reads the fetched block through pixels. The clipped
  // rectangle lies inside the target, so its values fit an int.
  target.CpuPixels({static_cast<int>(x0 + iFrom), static_cast<int>(y0 + jFrom), static_cast<int>(iTo - iFrom),
                    static_cast<int>(jTo - jFrom)});
  for (std::int64_t j = jFrom; j < jTo; ++j) {
    for (std::int64_t i = iFrom; i < iTo; ++i) {
      // Changes the editable copy only; draws see the result after Apply or ApplyRegion.
      Write(static_cast<std::size_t>((dy + j) * Width() + dx + i),
            pixels.Colors[static_cast<std::size_t>((y0 + j) * pixels.Width + x0 + i)]);
    }
  }
}

// ---- Uploading ----

// The back end makes mip maps from the applied level, so updateMipmaps asks nothing of the CPU copy.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
  if (!m_readable) return;
  // The applied copy is always 8-bit, so float texels are narrowed here while m_floats keeps full
  // precision.
  m_applied = IsFloat() ? std::vector<Color32>(m_floats.begin(), m_floats.end()) : m_bytes;
  // No region is recorded for this step, so RegionsAppliedSince returns false across it and the
  // back end uploads the whole texture.
  BumpVersion();
  if (makeNoLongerReadable) {
    m_readable = false;
    m_bytes = {};
    m_floats = {};
  }
}

// Few enough to look through on every upload, enough for the region applies of a frame or two.
constexpr std::size_t kRememberedRegions = 16;

void Texture2D::ApplyRegion(int x, int y, int blockWidth, int blockHeight) {
  if (!m_readable) return;
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // Added in 64 bits so that a large block cannot overflow. With x = -2 and blockWidth 5, the
  // columns applied are 0 to 2.
  const int x1 = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(x) + blockWidth, Width()));
  const int y1 = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(y) + blockHeight, Height()));
  if (x0 >= x1 || y0 >= y1) return;
  if (m_applied.size() != static_cast<std::size_t>(Width()) * Height()) {
    Apply(false);
    return;
  }
  for (int j = y0; j < y1; ++j) {
    for (int i = x0; i < x1; ++i) {
      const std::size_t index = IndexOf(i, j);
      // Edits outside the block stay in the editable copy, unseen by back ends, until an apply
      // covers them.
      m_applied[index] = IsFloat() ? static_cast<Color32>(m_floats[index]) : m_bytes[index];
    }
  }
  // The versions on both sides of the bump link this entry to its neighbours; any other bump in
  // between leaves a gap that breaks the chain.
  const std::uint64_t before = Version();
  BumpVersion();
  if (m_regions.size() == kRememberedRegions) m_regions.erase(m_regions.begin());
  m_regions.push_back({before, Version(), {x0, y0, x1 - x0, y1 - y0}});
}

// Follows the entries from since, each starting where the last one ended, and joins their blocks.
// With 5 to 6 and 6 to 9 recorded, since = 5 reaches 9. Had a filter change made version 7 after
// 6, the next entry would start at 7 and the chain would stop at 6.
bool Texture2D::RegionsAppliedSince(std::uint64_t since, Region& region) const {
  std::uint64_t at = since;
  // An inside-out box, so the first block found sets all four edges.
  int x0 = Width(), y0 = Height(), x1 = 0, y1 = 0;
  for (const AppliedRegion& applied : m_regions) {
    if (applied.before != at) continue;
    at = applied.after;
    x0 = std::min(x0, applied.region.x);
    y0 = std::min(y0, applied.region.y);
    x1 = std::max(x1, applied.region.x + applied.region.width);
    y1 = std::max(y1, applied.region.y + applied.region.height);
  }
  // False also when since is already the current version, so a back end compares versions first.
  // region is written only on success.
  if (at == since || at != Version()) return false;
  // The box around all the blocks, which can hold unchanged texels too: 2 x 2 blocks at (0, 0) and
  // (6, 6) give one of 8 x 8.
  region = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void Texture2D::Reinitialize(int width, int height) { Reinitialize(width, height, m_format, m_mipChain); }

void Texture2D::Reinitialize(int width, int height, TextureFormat format, bool hasMipMap) {
  // Throws before Reset, so a refused size leaves the texture as it was.
  CheckSize(width, height);
  Reset(width, height, format, hasMipMap, format != TextureFormat::DXT5);
}

// ---- Images ----

bool Texture2D::LoadImage(std::span<const std::byte> bytes, bool markNonReadable) {
  DecodedImage image;
  try {
    image = Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  } catch (const Exception& e) {
    Debug::LogWarning("Texture '" + Name() + "' keeps its pixels: the image could not be loaded. " + e.Message());
    return false;
  } catch (const std::bad_alloc&) {
    Debug::LogWarning("Texture '" + Name() + "' keeps its pixels: there is no memory for the image.");
    return false;
  }
  // Readable whatever the texture was before, because Apply below does nothing otherwise;
  // markNonReadable takes effect there.
  Reset(image.width, image.height, image.format, m_mipChain, true);
  // Goes around Write, which is fine for the two formats Decode gives: ARGB32 keeps every channel,
  // and the RGB24 pixels already have alpha 255.
  m_bytes = std::move(image.pixels);
  Apply(true, markNonReadable);
  return true;
}

std::vector<std::byte> Texture2D::EncodeToPNG() const {
  // Takes the editable copy, so edits not yet applied are encoded too, and a non-readable texture
  // throws here.
  std::vector<Color32> pixels = GetPixels32();
  bool rgb = m_format == TextureFormat::RGB24;
  return AsBytes(Formats::Png::Encode(TopDownBytes(pixels, Width(), Height(), rgb ? 3 : 4),
                                      static_cast<std::uint32_t>(Width()), static_cast<std::uint32_t>(Height()),
                                      rgb ? Formats::Png::Channels::Rgb : Formats::Png::Channels::Rgba));
}

std::vector<std::byte> Texture2D::EncodeToJPG(int quality) const {
  std::vector<Color32> pixels = GetPixels32();
  return AsBytes(Formats::Jpeg::Encode(TopDownBytes(pixels, Width(), Height(), 3),
                                       static_cast<std::uint32_t>(Width()), static_cast<std::uint32_t>(Height()),
                                       std::clamp(quality, 1, 100)));
}

}  // namespace VornEngine
