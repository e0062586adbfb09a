#pragma once
// An asset bundle: a zip archive whose every file entry is one named asset, made on demand by the resource file
// loader of its extension (".txt" and unclaimed kinds a TextAsset, ".png" a texture, ".obj" a template object whose
// meshes and materials are its sub-assets). A bundle comes from outside, so it is read through ZipReader with the
// bundle limits: a hostile archive (bad names, too many entries, too many bytes) is refused before any asset is made.
// Asset names are the entry names as stored ("Models/chair.obj"); a name without its extension finds the first entry
// it names, so the optional text asset of a bundle's number is found as "BundleID". Main thread only, but for the
// reading that LoadFromFileAsync does on the thread pool.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/formats/ZipReader.h"

namespace VornEngine {

class AssetBundle {
 public:
  static constexpr Formats::ZipLimits LIMITS{.MaxEntries = 65536, .MaxTotalBytes = std::uint64_t{1} << 30};

  // Reads and unpacks the archive on the thread pool, then calls back on the main thread with the bundle, or with
  // null (logged) when the file is missing, damaged or refused. A null callback throws ArgumentNullException.
  static void LoadFromFileAsync(std::filesystem::path path,
                                std::function<void(std::shared_ptr<AssetBundle>)> callback);
  // Removes the unpacked entries; the objects made stay unless Unload(true) destroyed them.
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // ---- Assets ----
  // In archive order; empty once unloaded.
  const std::vector<std::string>& GetAllAssetNames() const { return m_names; }
  // The asset of that name, made once and the same object afterwards while it lives; null for a name the bundle
  // does not hold or an entry its loader refuses (logged).
  Object* LoadAsset(std::string_view name);
  // The asset first, then its sub-assets (an object's meshes and materials), each once.
  std::vector<Object*> LoadAssetWithSubAssets(std::string_view name);
  // Every asset, in archive order, without the ones that failed.
  std::vector<Object*> LoadAllAssets();
  // The bundle holds nothing from now on; with unloadAllLoadedObjects, what it made (sub-assets too) is destroyed.
  void Unload(bool unloadAllLoadedObjects);

 private:
  struct Loaded {
    std::string name;
    Ref<Object> asset;
    std::vector<Ref<Object>> subAssets;
  };

  AssetBundle(std::filesystem::path folder, std::vector<std::string> names);
  Loaded* Find(std::string_view name);

  std::filesystem::path m_folder;  // where the entries were unpacked; removed with the bundle
  std::vector<std::string> m_names;
  std::vector<Loaded> m_loaded;
};

// The type's full name of an asset ("VornEngine.Mesh"), "" for a type the engine's table does not know.
std::string AssetTypeFullName(const Object& asset);

}  // namespace VornEngine
