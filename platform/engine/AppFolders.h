#pragma once
// Where the application keeps its files, resolved from the environment each time it is asked, so that every new
// engine (and every test pointing TAVRIN_DATA_DIR elsewhere) finds its own.

#include <filesystem>
#include <optional>

namespace VornEngine {

class AppFolders {
 public:
  // ---- Written by the application ----
  // TAVRIN_DATA_DIR when set; else $XDG_DATA_HOME/tavrin when that is absolute; else $HOME/.local/share/tavrin.
  // Throws InvalidOperationException unless the result is absolute: the documents and the export folder (which an
  // export empties) live under it, and a relative folder would put them in whatever folder the app started in.
  static std::filesystem::path ResolveDataFolder();

  // ---- Shipped with the application, read-only ----
  // TAVRIN_ASSETS_DIR when set; else the first "assets" folder found in the executable's folder or one of its
  // three nearest parents; none when there is none.
  static std::optional<std::filesystem::path> FindAssetsFolder();
  // Shipped files read as plain files rather than as resources: the "data" folder beside the assets folder, or
  // beside the executable when there are no assets. It need not exist.
  static std::filesystem::path ShippedDataFolder(const std::optional<std::filesystem::path>& assetsFolder);
};

}  // namespace VornEngine
