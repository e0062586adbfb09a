/*
 * Wraps one FreeType face and serves its metrics, glyphs, kerning, bitmaps and outlines. Metrics,
 * advances and kerning are read unscaled and divided by the units per em, so a caller multiplies
 * them by its font size; outlines stay in font units. Glyph and kerning lookups are cached on
 * first use. Rasterize and Outline both load into the face's single glyph slot, so each call
 * overwrites what the previous one left there.
 */
#include "platform/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include "platform/engine/Exceptions.h"
#include "platform/ui/GlyphAtlas.h"

namespace VornEngine::UI {

FontFace::FontFace(std::string name, std::filesystem::path path, std::shared_ptr<FT_LibraryRec_> library)
    : m_name(std::move(name)), m_path(std::move(path)), m_library(std::move(library)) {
  if (FT_New_Face(m_library.get(), m_path.c_str(), 0, &m_face) != 0 || m_face == nullptr ||
      !FT_IS_SCALABLE(m_face)) {
    // The destructor doesn't run when a constructor throws, so a face that opened but isn't
    // scalable has to be closed here.
    if (m_face != nullptr) FT_Done_Face(m_face);
    m_face = nullptr;
    throw IOException("'" + m_path.string() + "' is not a readable outline font");
  }
  // FreeType gives the descender as negative below the baseline; it is negated to a positive
  // distance. With 1000 units per em, an ascender of 800 and a descender of -200 become 0.8 and
  // 0.2.
  const float em = static_cast<float>(m_face->units_per_EM);
  m_ascent = static_cast<float>(m_face->ascender) / em;
  m_descent = static_cast<float>(-m_face->descender) / em;
  m_lineHeight = static_cast<float>(m_face->height) / em;
  m_underlinePosition = static_cast<float>(m_face->underline_position) / em;
  m_underlineThickness = static_cast<float>(m_face->underline_thickness) / em;
  // The OS/2 table gives the top of the strikeout stroke; without it, a stroke near half the x-height.
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2)); os2 && os2->yStrikeoutSize > 0) {
    m_strikeThickness = static_cast<float>(os2->yStrikeoutSize) / em;
    // Half the thickness is taken off the top edge to get the stroke's middle: at 1000 units per
    // em, position 300 and size 50 give 0.3 - 0.025 = 0.275.
    m_strikePosition = static_cast<float>(os2->yStrikeoutPosition) / em - m_strikeThickness / 2;
  } else {
    m_strikeThickness = m_underlineThickness;
    m_strikePosition = 0.25f;
  }
  m_hasKerning = FT_HAS_KERNING(m_face);
  m_glyphCount = static_cast<std::uint32_t>(m_face->num_glyphs);
  m_unitsPerEm = m_face->units_per_EM;
  // Sized once, so references that Glyph returns into this table stay valid for the life of the
  // face.
  m_directGlyphs.resize(kDirectGlyphs);
  m_directLoaded.resize(kDirectGlyphs, false);
}

FontFace::~FontFace() {
  // Each atlas was built with a reference to this face, so they go first. The library member is
  // released only after this body, so it is still held while the face is closed.
  m_atlases.clear();
  if (m_face != nullptr) FT_Done_Face(m_face);
}

FontGlyph FontFace::LoadGlyph(char32_t character) {
  FontGlyph glyph;
  // A character the font lacks gets index 0, the missing-glyph shape, and that glyph's advance.
  glyph.index = FT_Get_Char_Index(m_face, character);
  FT_Fixed advance = 0;
  if (FT_Get_Advance(m_face, glyph.index, FT_LOAD_NO_SCALE, &advance) == 0) {
    glyph.advance = static_cast<float>(advance) / static_cast<float>(m_face->units_per_EM);
  }
  return glyph;
}

const FontGlyph& FontFace::Glyph(char32_t character) {
  if (character < kDirectGlyphs) {
    if (!m_directLoaded[character]) {
      m_directGlyphs[character] = LoadGlyph(character);
      m_directLoaded[character] = true;
    }
    return m_directGlyphs[character];
  }
  // Characters beyond the direct table are looked up in a map; missing ones are cached there too.
  auto found = m_otherGlyphs.find(character);
  if (found == m_otherGlyphs.end()) found = m_otherGlyphs.emplace(character, LoadGlyph(character)).first;
  return found->second;
}

float FontFace::Kerning(std::uint32_t left, std::uint32_t right) {
  if (!m_hasKerning || left == 0 || right == 0) return 0;
  // Both indices fit in one key without overlap, and order matters: (1, 2) gives 4294967298, (2,
  // 1) gives 8589934593.
  const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
  auto found = m_kerning.find(key);
  if (found != m_kerning.end()) return found->second;
  FT_Vector delta{};
  float kerning = 0;
  if (FT_Get_Kerning(m_face, left, right, FT_KERNING_UNSCALED, &delta) == 0) {
    kerning = static_cast<float>(delta.x) / static_cast<float>(m_face->units_per_EM);
  }
  // A pair without kerning, or one whose lookup failed, is stored as 0 and not asked for again.
  m_kerning.emplace(key, kerning);
  return kerning;
}

// One atlas exists per exact pair of size and slant, made on first request and kept until the face
// is destroyed.
GlyphAtlas& FontFace::Atlas(int pixelSize64, bool oblique) {
  for (auto& atlas : m_atlases) {
    if (atlas->PixelSize64() == pixelSize64 && atlas->Oblique() == oblique) return *atlas;
  }
  m_atlases.push_back(std::make_unique<GlyphAtlas>(*this, pixelSize64, oblique));
  return *m_atlases.back();
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, int pixelSize64, bool oblique) {
  if (m_currentSize64 != pixelSize64) {
    // The size is in 64ths of a point, and at 72 dpi a point is a pixel: 1024 means 16 pixels.
    // Width 0 means the same as the height. The size is remembered only after success, so a failed
    // one is tried again.
    if (FT_Set_Char_Size(m_face, 0, pixelSize64, 72, 72) != 0) return {};
    m_currentSize64 = pixelSize64;
  }
  // Light hinting snaps only vertically, so the linear advances used for placement still match the shapes.
  if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
  FT_GlyphSlot slot = m_face->glyph;
  if (oblique) FT_GlyphSlot_Oblique(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_Bitmap& bitmap = slot->bitmap;
  // The buffer belongs to the glyph slot, so its pixels must be used before the next glyph is
  // loaded from this face.
  return {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch, slot->bitmap_left,
          slot->bitmap_top, bitmap.buffer};
}

std::uint32_t FontFace::GlyphIndex(char32_t character) const {
  return FT_Get_Char_Index(m_face, static_cast<FT_ULong>(character));
}

namespace {

// Collects FreeType's decomposition of an outline into contours of segments, in font units (the glyph is loaded
// unscaled, so the 26.6 vectors hold font units as they are).
struct OutlineSink {
  GlyphOutline outline;

  static OutlineSink& Of(void* user) { return *static_cast<OutlineSink*>(user); }
  // Needs an open contour; FreeType starts each contour with MoveTo, which adds the one that
  // back() finds here.
  OutlineSegment& Add(OutlineSegment::Kind kind, const FT_Vector* to) {
    OutlineSegment& segment = outline.contours.back().segments.emplace_back();
    segment.kind = kind;
    segment.x = static_cast<float>(to->x);
    segment.y = static_cast<float>(to->y);
    return segment;
  }
  // Returning 0, as all four callbacks do, tells FreeType to continue.
  static int MoveTo(const FT_Vector* to, void* user) {
    OutlineContour& contour = Of(user).outline.contours.emplace_back();
    contour.startX = static_cast<float>(to->x);
    contour.startY = static_cast<float>(to->y);
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) {
    Of(user).Add(OutlineSegment::Kind::Line, to);
    return 0;
  }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    OutlineSegment& segment = Of(user).Add(OutlineSegment::Kind::Conic, to);
    segment.c1x = static_cast<float>(control->x);
    segment.c1y = static_cast<float>(control->y);
    return 0;
  }
  static int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
    OutlineSegment& segment = Of(user).Add(OutlineSegment::Kind::Cubic, to);
    segment.c1x = static_cast<float>(control1->x);
    segment.c1y = static_cast<float>(control1->y);
    segment.c2x = static_cast<float>(control2->x);
    segment.c2y = static_cast<float>(control2->y);
    return 0;
  }
};

}  // namespace

// Unlike Rasterize, failures throw. Loading unscaled leaves the face's current size alone, so
// m_currentSize64 remains true.
GlyphOutline FontFace::Outline(std::uint32_t glyph) {
  if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    throw IOException("Glyph " + std::to_string(glyph) + " of '" + m_path.string() + "' cannot be loaded");
  }
  FT_GlyphSlot slot = m_face->glyph;
  OutlineSink sink;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) {
    throw IOException("Glyph " + std::to_string(glyph) + " of '" + m_path.string() + "' has no outline");
  }
  // The two trailing zeros are FreeType's shift and delta, so coordinates reach the callbacks
  // unchanged.
  const FT_Outline_Funcs funcs{&OutlineSink::MoveTo, &OutlineSink::LineTo, &OutlineSink::ConicTo,
                               &OutlineSink::CubicTo, 0, 0};
  if (FT_Outline_Decompose(&slot->outline, &funcs, &sink) != 0) {
    throw IOException("Glyph " + std::to_string(glyph) + " of '" + m_path.string() + "' has a broken outline");
  }
  sink.outline.evenOdd = (slot->outline.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
  return sink.outline;
}

}  // namespace VornEngine::UI
