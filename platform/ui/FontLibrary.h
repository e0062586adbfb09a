#pragma once
// The process's fonts: FreeType over the fonts-dejavu-core faces, found at run time in one folder, the first of
// the folder set here, the folder named by TAVRIN_FONTS_DIR, and the package's own folder. Faces open on first
// use, are shared by every text and close at exit. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace VornEngine::UI {

class FontFace;

class FontLibrary {
 public:
  static constexpr std::string_view FontsFolderVariable = "TAVRIN_FONTS_DIR";
  static constexpr std::string_view FontPackage = "fonts-dejavu-core";
  static constexpr std::string_view PackageFontsFolder = "/usr/share/fonts/truetype/dejavu";
  static constexpr std::string_view DefaultFaceName = "DejaVuSans";
  static constexpr std::string_view BoldFaceName = "DejaVuSans-Bold";
  static constexpr std::string_view MonospaceFaceName = "DejaVuSansMono";

  // ---- Location ----
  // A folder that wins over the variable and the package folder; an empty path removes it.
  static void SetFontsFolder(const std::filesystem::path& folder);
  // The folder faces are read from now.
  static std::filesystem::path FontsFolder();

  // ---- Faces ----
  // The face "<name>.ttf" of the fonts folder. The name is a bare file name (letters, digits, '-', '_'), else
  // ArgumentException; a missing file throws FileNotFoundException naming it and the package to install.
  static std::shared_ptr<FontFace> Face(std::string_view name);
  static std::shared_ptr<FontFace> Default();
  // The face of a font file anywhere (another package's, for glyph outlines), named after its file's stem and
  // shared like the others. A missing file throws FileNotFoundException naming it; a file that is no outline font
  // throws IOException.
  static std::shared_ptr<FontFace> FaceAt(const std::filesystem::path& path);
  // The bold face of the same family ("<name>-Bold"); a bold face is its own bold.
  static std::shared_ptr<FontFace> BoldOf(const FontFace& face);
  // Opens the default, bold and monospace faces, so that start-up fails at once when the package is missing.
  static void RequireFaces();
};

}  // namespace VornEngine::UI
