/*
 * Works out the folders the application writes to and reads its shipped files from, using
 * environment variables first and fixed places after them. Nothing is cached or created here, so a
 * changed variable counts at the next call. Paths taken from the environment pass through Tidy,
 * which gives a folder one spelling.
 */
#include "platform/engine/AppFolders.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

constexpr int ASSET_SEARCH_PARENTS = 3;

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

// "/a/b/" and "/a/./b" name the same folder as "/a/b"; callers join names to it, so give it one spelling.
std::filesystem::path Tidy(const std::filesystem::path& folder) {
  std::filesystem::path tidy = folder.lexically_normal();
  // Normalising "/a/b/" keeps the trailing slash as an empty file name, which parent_path removes.
  // The root has no relative part and is left as it is.
  if (!tidy.has_filename() && tidy.has_relative_path()) tidy = tidy.parent_path();
  return tidy;
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return executable.parent_path();
}

}  // namespace

// ---- Written by the application ----

std::filesystem::path AppFolders::ResolveDataFolder() {
  std::filesystem::path folder;
  std::string source;
  // A variable that is set but empty is still chosen, and then fails the absolute check below.
  if (auto dataDir = Environment("TAVRIN_DATA_DIR")) {
    folder = *dataDir;
    source = "TAVRIN_DATA_DIR";
  } else if (auto xdg = Environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
    folder = std::filesystem::path(*xdg) / "tavrin";
    source = "XDG_DATA_HOME";
  } else {
    // Without HOME this becomes the relative ".local/share/tavrin", so the check below throws and
    // names HOME.
    folder = std::filesystem::path(Environment("HOME").value_or("")) / ".local/share/tavrin";
    source = "HOME";
  }
  if (!folder.is_absolute()) {
    throw InvalidOperationException("The application data folder must be an absolute path, but " + source +
                                    " gives \"" + folder.string() + "\". Set TAVRIN_DATA_DIR to an absolute folder.");
  }
  return Tidy(folder);
}

// ---- Shipped with the application, read-only ----

std::optional<std::filesystem::path> AppFolders::FindAssetsFolder() {
  // Here an empty value counts as unset. A folder that is named is returned without checking that
  // it exists.
  if (auto assetsDir = Environment("TAVRIN_ASSETS_DIR"); assetsDir && !assetsDir->empty()) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(*assetsDir, error);
    return Tidy(error ? std::filesystem::path(*assetsDir) : folder);
  }
  std::filesystem::path folder = ExecutableFolder();
  for (int level = 0; level <= ASSET_SEARCH_PARENTS; ++level) {
    std::error_code error;
    // The error overload makes a folder that cannot be examined count as not found instead of
    // throwing.
    if (std::filesystem::is_directory(folder / "assets", error)) return folder / "assets";
    // The root is its own parent, so climbing further would only repeat it.
    if (!folder.has_relative_path()) break;
    folder = folder.parent_path();
  }
  return std::nullopt;
}

std::filesystem::path AppFolders::ShippedDataFolder(const std::optional<std::filesystem::path>& assetsFolder) {
  return (assetsFolder ? assetsFolder->parent_path() : ExecutableFolder()) / "data";
}

}  // namespace VornEngine
