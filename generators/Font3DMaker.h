#pragma once
// Makes the three typefaces of 3D text from free Debian fonts: each glyph's outline (in font units) is flattened,
// cleaned into non-overlapping contours, capped front and back and walled, so that every glyph is a closed mesh.
// "H" is 0.25 tall, glyphs are 0.0625 deep along Z (front cap at -Z), sit on the baseline y = 0 and are centred on
// their own ink along X. A set is made once per process per font file and is the same every time.

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "generators/Font3D.h"
#include "platform/engine/Vector3.h"

namespace VornEngine::UI {
struct GlyphOutline;
}

namespace Tavrin {

class Font3DMaker {
 public:
  static constexpr std::string_view FontsFolderVariable = "TAVRIN_GLYPH_FONTS_DIR";
  static constexpr float kCapHeight = 0.25f;
  static constexpr float kDepth = 0.0625f;

  struct Typeface {
    std::string_view file;
    std::string_view package;
    std::string_view packageFolder;
  };
  // By StaticWriter::FontType: Arial, Bodoni, Impact.
  static const std::array<Typeface, 3> kTypefaces;

  struct GlyphMesh {
    std::vector<VornEngine::Vector3> vertices;
    std::vector<int> triangles;
  };

  // The font file of a type: in folder when given, else in the folder named by FontsFolderVariable, else in its
  // package's folder.
  static std::filesystem::path FontFile(int fontType, const std::filesystem::path& folder = {});
  // A new font asset of the type with one template per glyph the font has. A missing or unreadable font file logs
  // one error naming the file and the package and leaves every slot empty.
  static Font3D* Make(int fontType, const std::filesystem::path& folder = {});
  // One glyph's closed mesh from its outline, scaled by scale about the centre x of its ink.
  static GlyphMesh Extrude(const VornEngine::UI::GlyphOutline& outline, float scale);
};

}  // namespace Tavrin
