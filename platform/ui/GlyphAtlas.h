#pragma once
// The glyphs of one face at one pixel size, rasterised on first use into a growing one-channel picture. The
// pixels sit in a plain buffer, rows bottom up as textures take them (uv (0, 0) is the lower left). Version goes up
// whenever pixels change (upload again); Generation whenever the size changes, which moves every uv, so layouts
// built before are stale. Made by FontFace::Atlas. Main thread only.

#include <cstdint>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace VornEngine {
class Texture2D;
}

namespace VornEngine::UI {

class FontFace;

// Where a glyph sits in the atlas (pixels) and how its bitmap is placed from the pen on the baseline (pixels,
// y up: left edge and top edge). An empty glyph (a space) has zero width and height.
struct AtlasGlyph {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

class GlyphAtlas {
 public:
  GlyphAtlas(FontFace& face, int pixelSize64, bool oblique);

  // ---- Identity ----
  int PixelSize64() const { return m_pixelSize64; }
  float PixelSize() const { return static_cast<float>(m_pixelSize64) / 64.0f; }
  bool Oblique() const { return m_oblique; }

  // ---- Glyphs ----
  // The glyph, rasterised now when it is new (which may grow the atlas).
  const AtlasGlyph& Glyph(std::uint32_t glyphIndex);
  // An opaque block for solid strokes (underline, strikethrough) drawn from the same texture as the glyphs.
  const AtlasGlyph& Solid() const { return m_solid; }
  // The uv of a pixel position at the current size.
  Vector2 UV(float x, float y) const {
    return {x / static_cast<float>(m_width), y / static_cast<float>(m_height)};
  }

  // ---- Pixels ----
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
  std::uint64_t Version() const { return m_version; }
  std::uint64_t Generation() const { return m_generation; }

  // ---- Texture ----
  // The pixels as an Alpha8 texture of the running engine, made on first use and uploaded again when they
  // changed since; a new engine gets a new texture. Needs a running engine.
  Texture2D* Texture();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  // Finds room for a w x h block, growing the picture when none is left.
  void Place(int width, int height, int& x, int& y);
  void Grow();

  FontFace& m_face;
  int m_pixelSize64;
  bool m_oblique;
  int m_width = 256;
  int m_height = 256;
  std::vector<std::uint8_t> m_pixels;
  std::uint64_t m_version = 1;
  std::uint64_t m_generation = 1;
  std::vector<Shelf> m_shelves;
  AtlasGlyph m_solid;
  std::vector<std::int32_t> m_slotOfGlyph;  // -1 until rasterised
  std::vector<AtlasGlyph> m_glyphs;
  Ref<Texture2D> m_texture;
  std::uint64_t m_uploadedVersion = 0;
  std::vector<Color32> m_upload;
};

}  // namespace VornEngine::UI
