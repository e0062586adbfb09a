#pragma once
// Where an OBJ file's companions (its mtllib material libraries and their map_Kd textures) may come from. Names in
// an OBJ file are the author's text, so they are never followed as paths: a companion is looked up by its base name
// (the text after the last "/" or "\") and only
//   - nowhere (None: an mtllib gives a warning),
//   - directly in one folder (Folder: never "..", absolute or sub-folder paths, never a symbolic link), or
//   - in a name -> bytes map (Files, e.g. the contents of a zip), by the name as written, then by its base name.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Formats {

class MtlSource {
 public:
  // Larger companions are refused, like the model itself.
  static constexpr std::uint64_t MAX_FILE_BYTES = std::uint64_t{512} << 20;

  // ---- Making ----
  static MtlSource None();
  static MtlSource Folder(std::filesystem::path folder);
  static MtlSource Files(std::map<std::string, std::vector<std::uint8_t>, std::less<>> files);

  // ---- Lookup ----
  bool IsNone() const { return m_kind == Kind::None; }
  // The bytes of the companion the model names; none when the source does not have it.
  std::optional<std::vector<std::uint8_t>> Open(std::string_view name) const;

 private:
  enum class Kind { None, Folder, Files };
  MtlSource() = default;

  Kind m_kind = Kind::None;
  std::filesystem::path m_folder;
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> m_files;
};

}  // namespace Formats
