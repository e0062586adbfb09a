#pragma once
// A picture in memory: texels edited on the CPU, seen by draws and blits only after Apply. Rows run bottom-up
// (index y * width + x), as everywhere in graphics; PNG and JPEG rows are flipped on decode and encode. Nothing
// converts colour: the linear flag is stored and reported only.
//
// A non-readable texture (the compressed format, LoadImage(…, true), Apply(…, true)) keeps only what it last
// applied: it still draws and blits, and every pixel read, write or encode throws InvalidOperationException naming
// it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Rect.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/TextureFormat.h"

namespace VornEngine {

class Texture2D : public Texture {
 public:
  // ---- Construction ----
  // Every texel starts at (0, 0, 0, 0), as far as the format holds it. A size below 1 or above
  // SystemInfo::MaxTextureSize() throws ArgumentException.
  static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
                           bool linear = false);
  // An empty 0 x 0 texture, as Instantiate makes before copying into it; code makes textures with Create.
  Texture2D() = default;

  // ---- Facts ----
  TextureFormat Format() const { return m_format; }
  // Levels of a full chain down to 1 x 1, or 1 without mip maps.
  int MipmapCount() const;
  bool IsReadable() const { return m_readable; }
  bool IsLinear() const { return m_linear; }

  // ---- Reading texels ----
  // Outside the texture the wrap mode picks the texel.
  Color GetPixel(int x, int y) const;
  // Texel centres sit at ((i + 0.5) / width, (j + 0.5) / height); between them the four nearest blend.
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color> GetPixels() const;
  std::vector<Color32> GetPixels32() const;

  // ---- Writing texels ----
  // The format keeps what it can (see TextureFormat). Outside the texture SetPixel does nothing. A list whose length
  // is not width * height throws ArgumentException.
  void SetPixel(int x, int y, const Color& color);
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels32(const std::vector<Color32>& colors);
  // A block of blockWidth * blockHeight colours, rows bottom-up, written from (x, y) up; a block that does not lie
  // inside the texture, or a list of another length, throws ArgumentException.
  void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);
  // Copies the active render target's pixels (the screen's when none is active) inside source, in pixels from the
  // bottom left, to (destX, destY) and up. What falls outside the source or this texture is clipped with a warning.
  void ReadPixels(VornEngine::Rect source, int destX, int destY, bool recalculateMipMaps = true);

  // ---- Uploading ----
  // Makes the edits visible to draws and blits. makeNoLongerReadable drops the CPU copy for good. On a
  // non-readable texture it does nothing.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  // Makes the edits inside the block visible (clipped to the texture), so that a back end keeping its own copy
  // uploads that block alone. Does nothing on a non-readable texture or an empty block.
  void ApplyRegion(int x, int y, int blockWidth, int blockHeight);
  // Resizes without resampling: every texel, applied ones too, becomes (0, 0, 0, 0). The texture is readable again
  // unless the format is the compressed one. Sizes are checked as in Create.
  void Reinitialize(int width, int height);
  void Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);

  // ---- Images ----
  // PNG (by signature) becomes ARGB32 and JPEG RGB24, at the image's size, keeping the mip setting, and is applied.
  // Data that is neither, damaged, or larger than 8192 x 8192 or the device's largest texture returns false with a
  // warning and leaves the texture as it was. Nothing is resampled.
  bool LoadImage(std::span<const std::byte> bytes, bool markNonReadable = false);
  // RGB24 gives an RGB PNG, every other format RGBA. The same pixels give the same bytes.
  std::vector<std::byte> EncodeToPNG() const;
  // quality is clamped to 1..100; alpha is dropped.
  std::vector<std::byte> EncodeToJPG(int quality = 75) const;

  // ---- For back ends ----
  // The texels as of the last Apply (or LoadImage, or Reinitialize), bottom-up, width * height of them; there
  // whether the texture is readable or not.
  const std::vector<Color32>& AppliedPixels() const { return m_applied; }
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // True, with the block holding them all, when everything that changed since a back end's copy at Version() `since`
  // was ApplyRegion calls (the last few are remembered); false when it must upload the whole texture.
  bool RegionsAppliedSince(std::uint64_t since, Region& region) const;

 private:
  void Reset(int width, int height, TextureFormat format, bool mipChain, bool readable);
  void CheckReadable() const;
  std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * Width() + x; }
  Color Read(std::size_t index) const;
  template <class C>
  void Write(std::size_t index, const C& color);  // C is Color or Color32
  template <class C>
  void WriteAll(const std::vector<C>& colors);
  bool IsFloat() const { return m_format == TextureFormat::RGBAFloat; }

  TextureFormat m_format = TextureFormat::RGBA32;
  bool m_mipChain = false;
  bool m_linear = false;
  bool m_readable = true;
  // The editable copy: bytes for the 8-bit formats, floats for RGBAFloat; the other one stays empty, and both do on a
  // non-readable texture.
  std::vector<Color32> m_bytes;
  std::vector<Color> m_floats;
  std::vector<Color32> m_applied;
  struct AppliedRegion {
    std::uint64_t before, after;  // Version() around the apply
    Region region;
  };
  std::vector<AppliedRegion> m_regions;  // oldest first
};

}  // namespace VornEngine
