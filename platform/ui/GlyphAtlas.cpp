/*
 * Rasterises glyphs on demand, packs them on shelves in a buffer of one byte per pixel, and copies
 * that buffer to a texture. Glyph gets a bitmap from the face and Place finds it room, calling
 * Grow when there is none. Pixel positions survive growth but uvs do not, so take uvs after the
 * last new glyph, or compare Generation. Call Texture after the glyphs are fetched, since it
 * uploads what the buffer holds at that moment.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/FontFace.h"

namespace VornEngine::UI {

namespace {
constexpr int kPadding = 1;       // keeps bilinear sampling of one glyph off its neighbours
constexpr int kSolidSize = 4;     // sampled at its centre, so filtering never reaches a border
constexpr int kMaxSide = 8192;
}  // namespace

GlyphAtlas::GlyphAtlas(FontFace& face, int pixelSize64, bool oblique)
    : m_face(face), m_pixelSize64(pixelSize64), m_oblique(oblique) {
  m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0);
  m_slotOfGlyph.assign(face.GlyphCount(), -1);
  int x = 0;
  int y = 0;
  // The first block in an empty atlas: it lands at (0, 0) and opens a shelf 5 pixels high, 4 plus
  // the padding.
  Place(kSolidSize, kSolidSize, x, y);
  for (int row = 0; row < kSolidSize; ++row) {
    std::fill_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(row + y) * m_width + x, kSolidSize, 255);
  }
  m_solid = {x, y, kSolidSize, kSolidSize, 0, 0};
}

// The reference points into m_glyphs, so a later call that adds a glyph may invalidate it; copy
// what must last.
const AtlasGlyph& GlyphAtlas::Glyph(std::uint32_t glyphIndex) {
  if (glyphIndex >= m_slotOfGlyph.size()) m_slotOfGlyph.resize(glyphIndex + 1, -1);
  if (const std::int32_t slot = m_slotOfGlyph[glyphIndex]; slot >= 0) return m_glyphs[slot];

  const GlyphBitmap bitmap = m_face.Rasterize(glyphIndex, m_pixelSize64, m_oblique);
  AtlasGlyph glyph;
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  // An empty glyph takes no room and leaves the version alone, but still gets a slot below, so it
  // is not rasterised again.
  if (bitmap.width > 0 && bitmap.rows > 0 && bitmap.buffer != nullptr) {
    // Must come before any position in m_pixels is taken, because growing replaces or reallocates
    // the buffer.
    Place(bitmap.width, bitmap.rows, glyph.x, glyph.y);
    glyph.width = bitmap.width;
    glyph.height = bitmap.rows;
    // FreeType's rows run top down, ours bottom up.
    for (int row = 0; row < bitmap.rows; ++row) {
      const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      // With y = 5 and 10 rows, source row 0 goes to row 14 and source row 9 to row 5.
      const int targetRow = glyph.y + bitmap.rows - 1 - row;
      std::copy_n(source, bitmap.width, m_pixels.begin() + static_cast<std::ptrdiff_t>(targetRow) * m_width + glyph.x);
    }
    ++m_version;
  }
  m_slotOfGlyph[glyphIndex] = static_cast<std::int32_t>(m_glyphs.size());
  m_glyphs.push_back(glyph);
  return m_glyphs.back();
}

// Takes the first shelf that is high and wide enough, else opens one on top. After the solid
// block, a 10 x 12 glyph needs 11 x 13: the shelf of height 5 is too low, so a new one starts at y
// = 5 and the next would start at 18.
void GlyphAtlas::Place(int width, int height, int& x, int& y) {
  const int w = width + kPadding;
  const int h = height + kPadding;
  while (true) {
    for (auto& shelf : m_shelves) {
      if (h <= shelf.height && shelf.x + w <= m_width) {
        x = shelf.x;
        y = shelf.y;
        shelf.x += w;
        return;
      }
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (top + h <= m_height && w <= m_width) {
      m_shelves.push_back({top, h, w});
      x = 0;
      y = top;
      return;
    }
    Grow();
  }
}

// Doubles one side at a time: 256 x 256 becomes 256 x 512, then 512 x 512, up to 8192 x 8192,
// after which it throws.
void GlyphAtlas::Grow() {
  if (m_width >= kMaxSide && m_height >= kMaxSide) {
    throw InvalidOperationException("The glyph atlas of '" + m_face.Name() + "' at " +
                                    std::to_string(PixelSize()) + " px is full");
  }
  // Taller first: rows keep their place, so only the uvs' scale changes.
  if (m_height <= m_width && m_height < kMaxSide) {
    m_height *= 2;
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height, 0);
  } else {
    // A new width changes where each row starts in the buffer, so rows are copied one by one; a
    // new height only appends rows.
    const int oldWidth = m_width;
    m_width *= 2;
    std::vector<std::uint8_t> wider(static_cast<std::size_t>(m_width) * m_height, 0);
    for (int row = 0; row < m_height; ++row) {
      std::copy_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(row) * oldWidth, oldWidth,
                  wider.begin() + static_cast<std::ptrdiff_t>(row) * m_width);
    }
    m_pixels = std::move(wider);
  }
  ++m_generation;
  ++m_version;
}

Texture2D* GlyphAtlas::Texture() {
  if (!m_texture) {
    Texture2D* texture = Texture2D::Create(m_width, m_height, TextureFormat::Alpha8, false, true);
    texture->SetName("Glyphs " + m_face.Name() + " " + std::to_string(PixelSize()) + (m_oblique ? " px oblique" : " px"));
    texture->SetHideFlags(HideFlags::HiddenAndNotSaved);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->SetFilterMode(FilterMode::Bilinear);
    m_texture = texture;
    // Versions start at 1, so 0 forces a full upload into the new texture.
    m_uploadedVersion = 0;
  }
  if (m_uploadedVersion != m_version) {
    if (m_texture->Width() != m_width || m_texture->Height() != m_height) m_texture->Reinitialize(m_width, m_height);
    m_upload.resize(m_pixels.size());
    for (std::size_t i = 0; i < m_pixels.size(); ++i) m_upload[i] = {0, 0, 0, m_pixels[i]};
    m_texture->SetPixels32(m_upload);
    m_texture->Apply(false);
    m_uploadedVersion = m_version;
  }
  return m_texture.Get();
}

}  // namespace VornEngine::UI
