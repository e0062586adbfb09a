#pragma once
// Packs files into a zip archive. Entries are deflated, flagged UTF-8 and sorted by name. The archive is built in
// a temporary file beside the target and renamed into place at the end, so it never contains itself and a failure
// leaves an old archive untouched.

#include <filesystem>
#include <string>
#include <vector>

namespace Formats {

// One file to pack: its name inside the archive and where it is on disk.
struct ZipSource {
  std::string Entry;
  std::filesystem::path Path;
};

class ZipWriter {
 public:
  // Packs every regular file under folder, recursively, named by its path relative to folder with "/".
  // Symbolic links are skipped with a warning; the archive itself is never packed. A missing folder throws
  // DirectoryNotFoundException.
  static void CreateFromFolder(const std::filesystem::path& folder, const std::filesystem::path& archive);
  // Packs exactly the files given. A bad entry name (see ZipEntryName) or a "\" in it, or a duplicate, throws
  // ArgumentException; a file that is not there throws FileNotFoundException.
  static void CreateFromFiles(std::vector<ZipSource> files, const std::filesystem::path& archive);
};

}  // namespace Formats
