#pragma once
// One font file opened through FreeType. Metrics are linear, in ems (multiply by the font size), so that text
// measures the same at any pixel scale; pixels come only from the glyph atlases the face keeps per pixel size.
// Faces are made and shared by FontLibrary. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace VornEngine::UI {

class GlyphAtlas;

// A character's glyph in a face: its index (0 = the face lacks it and draws its missing-glyph box) and its
// advance in ems.
struct FontGlyph {
  std::uint32_t index = 0;
  float advance = 0;
};

// A rasterised glyph as FreeType leaves it: valid until the face rasterises the next one. Rows run top down;
// left and top place the bitmap from the pen on the baseline, in pixels, y up.
struct GlyphBitmap {
  int width = 0;
  int rows = 0;
  int pitch = 0;
  int left = 0;
  int top = 0;
  const unsigned char* buffer = nullptr;
};

// A glyph's outline in font units, unscaled and unhinted: closed contours of segments, each from the previous
// segment's end (a contour starts at `start`). Conic segments have one control point, cubic ones two.
struct OutlineSegment {
  enum class Kind { Line, Conic, Cubic };
  Kind kind = Kind::Line;
  float c1x = 0, c1y = 0, c2x = 0, c2y = 0;  // control points (unused for a line)
  float x = 0, y = 0;                        // the end
};
struct OutlineContour {
  float startX = 0, startY = 0;
  std::vector<OutlineSegment> segments;
};
struct GlyphOutline {
  std::vector<OutlineContour> contours;
  bool evenOdd = false;  // the fill rule the outline asks for; non-zero winding otherwise
};

class FontFace {
 public:
  // Opens the file; IOException when it is not a readable font. FontLibrary checks that the file exists first.
  FontFace(std::string name, std::filesystem::path path, std::shared_ptr<FT_LibraryRec_> library);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // ---- Identity ----
  const std::string& Name() const { return m_name; }
  const std::filesystem::path& Path() const { return m_path; }

  // ---- Metrics (ems) ----
  float Ascent() const { return m_ascent; }
  float Descent() const { return m_descent; }  // positive, below the baseline
  float LineHeight() const { return m_lineHeight; }
  float UnderlinePosition() const { return m_underlinePosition; }  // centre of the stroke, negative below
  float UnderlineThickness() const { return m_underlineThickness; }
  float StrikethroughPosition() const { return m_strikePosition; }  // centre of the stroke
  float StrikethroughThickness() const { return m_strikeThickness; }

  // ---- Glyphs ----
  const FontGlyph& Glyph(char32_t character);
  // The kerning between two glyph indices in ems; 0 when the face has no kerning table.
  float Kerning(std::uint32_t left, std::uint32_t right);
  std::uint32_t GlyphCount() const { return m_glyphCount; }
  int UnitsPerEm() const { return m_unitsPerEm; }
  // The glyph index of a character; 0 when the face lacks it.
  std::uint32_t GlyphIndex(char32_t character) const;
  // The outline of a glyph index in font units. A glyph that FreeType cannot load or decompose throws
  // IOException naming the face; a glyph without contours (a space) gives none.
  GlyphOutline Outline(std::uint32_t glyph);

  // ---- Rasterisation ----
  // The atlas of this face for a pixel size in 1/64 pixels, upright or with the synthetic oblique slant.
  GlyphAtlas& Atlas(int pixelSize64, bool oblique);
  // Renders one glyph; an empty bitmap when FreeType cannot (a broken outline draws nothing).
  GlyphBitmap Rasterize(std::uint32_t glyph, int pixelSize64, bool oblique);

 private:
  FontGlyph LoadGlyph(char32_t character);

  std::string m_name;
  std::filesystem::path m_path;
  std::shared_ptr<FT_LibraryRec_> m_library;  // outlives the face: FreeType closes after its last face
  FT_FaceRec_* m_face = nullptr;
  int m_currentSize64 = 0;
  bool m_hasKerning = false;
  std::uint32_t m_glyphCount = 0;
  int m_unitsPerEm = 0;
  float m_ascent = 0;
  float m_descent = 0;
  float m_lineHeight = 0;
  float m_underlinePosition = 0;
  float m_underlineThickness = 0;
  float m_strikePosition = 0;
  float m_strikeThickness = 0;
  // Characters below kDirectGlyphs sit in a flat table (looked up per character of every layout); others in a map.
  static constexpr char32_t kDirectGlyphs = 0x800;
  std::vector<FontGlyph> m_directGlyphs;
  std::vector<bool> m_directLoaded;
  std::unordered_map<char32_t, FontGlyph> m_otherGlyphs;
  std::unordered_map<std::uint64_t, float> m_kerning;
  std::vector<std::unique_ptr<GlyphAtlas>> m_atlases;
};

}  // namespace VornEngine::UI
