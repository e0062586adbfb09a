/*
 * Opens font files and shares each open face under the string of its path. Face and FaceAt look
 * the path up in one static state, check that the file exists, and only then start FreeType and
 * open the face. A failure throws before the face is stored, so a later call tries again. Changing
 * the folder affects later lookups by name; faces already open stay in the map.
 */
#include "platform/ui/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <unordered_map>

#include "platform/engine/Exceptions.h"
#include "platform/ui/FontFace.h"

namespace VornEngine::UI {

namespace {

// Members are destroyed in reverse order, so the map lets go of its faces before the library
// reference goes. Each face is also handed a share of the library, so FreeType closes after the
// last holder.
struct LibraryState {
  std::shared_ptr<FT_LibraryRec_> library;
  std::filesystem::path folderOverride;
  // By file path, so that moving the fonts folder opens the faces found there.
  std::unordered_map<std::string, std::shared_ptr<FontFace>> faces;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

std::shared_ptr<FT_LibraryRec_> OpenFreeType() {
  auto& state = State();
  if (!state.library) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw InvalidOperationException("FreeType could not be initialised");
    state.library = std::shared_ptr<FT_LibraryRec_>(library, [](FT_Library l) { FT_Done_FreeType(l); });
  }
  return state.library;
}

// Refuses dots and slashes, so a name adds no directory part to the path: "DejaVuSans-Bold"
// passes, "../x" fails at its first character.
bool IsBareName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

constexpr std::string_view kBoldSuffix = "-Bold";

}  // namespace

void FontLibrary::SetFontsFolder(const std::filesystem::path& folder) { State().folderOverride = folder; }

std::filesystem::path FontLibrary::FontsFolder() {
  if (!State().folderOverride.empty()) return State().folderOverride;
  // A variable that is set but empty counts as unset.
  if (const char* variable = std::getenv(std::string(FontsFolderVariable).c_str()); variable && *variable) {
    return variable;
  }
  return std::filesystem::path(PackageFontsFolder);
}

std::shared_ptr<FontFace> FontLibrary::Face(std::string_view name) {
  if (!IsBareName(name)) throw ArgumentException("'" + std::string(name) + "' is not a font face name", "name");
  const std::string fileName = std::string(name) + ".ttf";
  const std::filesystem::path path = FontsFolder() / fileName;
  auto& faces = State().faces;
  if (auto found = faces.find(path.string()); found != faces.end()) return found->second;
  std::error_code error;
  // With an error code the check returns false instead of throwing, so an unreadable path also
  // ends in FileNotFoundException.
  if (!std::filesystem::is_regular_file(path, error)) {
    throw FileNotFoundException("Font file '" + fileName + "' not found in '" + FontsFolder().string() +
                                "'; install the package " + std::string(FontPackage));
  }
  auto face = std::make_shared<FontFace>(std::string(name), path, OpenFreeType());
  faces.emplace(path.string(), face);
  return face;
}

std::shared_ptr<FontFace> FontLibrary::Default() { return Face(DefaultFaceName); }

std::shared_ptr<FontFace> FontLibrary::FaceAt(const std::filesystem::path& path) {
  auto& faces = State().faces;
  // The key is the path as spelt: "a.ttf" and "./a.ttf" open two separate faces.
  if (auto found = faces.find(path.string()); found != faces.end()) return found->second;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw FileNotFoundException("Font file '" + path.string() + "' not found");
  }
  auto face = std::make_shared<FontFace>(path.stem().string(), path, OpenFreeType());
  faces.emplace(path.string(), face);
  return face;
}

// Works by name alone, so the bold face is sought in the fonts folder even when the given face
// came from FaceAt.
std::shared_ptr<FontFace> FontLibrary::BoldOf(const FontFace& face) {
  const std::string& name = face.Name();
  if (name.ends_with(kBoldSuffix)) return Face(name);
  return Face(name + std::string(kBoldSuffix));
}

void FontLibrary::RequireFaces() {
  Default();
  Face(BoldFaceName);
  Face(MonospaceFaceName);
}

}  // namespace VornEngine::UI
