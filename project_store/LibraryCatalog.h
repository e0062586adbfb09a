#pragma once
// What a 64-bit store knows of its asset libraries by ordinal, which the task-form library layer and the 64-bit
// callback component share, so both name and find libraries alike: the ordinal ranges, the built-in and
// scene-dependency chains' names, the application's static list and the open project's bundle descriptions.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "project_store/AssetBundleInfo.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/ProjectInfo.h"

namespace VornEngine {
class AssetBundle;
}

namespace Arbelt::QvSL {

class LibraryCatalog {
 public:
  // ---- Ordinals (the identifier map's ranges; each test reads the ordinal as unsigned) ----
  static bool IsStaticLibrary(std::int32_t ordinal);   // below 21000
  static bool IsBuiltinLibrary(std::int32_t ordinal);  // 21000 to 21034
  static bool IsSceneLibrary(std::int32_t ordinal);    // 21035 to 23534
  static bool IsBundledLibrary(std::int32_t ordinal);  // 23535 to 44534

  // "BuiltInAssets/BuiltInAssetLibrary" while none (or a blank one) is set.
  std::string BuiltInLibraryName() const;
  void SetBuiltInLibraryName(std::string name) { m_builtInLibraryName = std::move(name); }
  // "Scenes/" + the active scene's name + "/SceneAssetLibrary" while none (or a blank one) is set.
  std::string SceneDepsAssetLibraryName() const;
  void SetSceneDepsAssetLibraryName(std::string name) { m_sceneDepsLibraryName = std::move(name); }

  // The resource name of an ordinal's library asset: the static name map's; the built-in or scene name, followed by
  // k + 1 for the k-th library after the first; a bundle description's bundle name; "" for none.
  std::string LibraryName(std::int32_t ordinal);

  // The application's list of static libraries; while none is set, the resource "Lists/AssetLibrariesList".
  AssetLibrariesListAsset* StaticAssetLibraries() const { return m_staticAssetLibraries.Get(); }
  void SetStaticAssetLibraries(AssetLibrariesListAsset* list) { m_staticAssetLibraries = list; }
  // The static library names by ordinal: the first entry of an ordinal wins, its name without the last ".asset" and
  // what follows. Built on first use and kept; without a list it is empty and looked for again next time.
  const std::map<std::int32_t, std::string>& StaticLibraryNames();

  // The open project's bundle descriptions by ordinal: a second description of an ordinal is warned about, naming
  // both, and left out.
  void SetBundleDescriptions(const std::vector<std::shared_ptr<AssetBundleInfo>>& bundles);
  std::map<std::int32_t, std::shared_ptr<AssetBundleInfo>>& BundleDescriptions() { return m_bundleDescriptions; }
  // The ordinal of a bundle new to the open project: 23535 + the number of its text asset "BundleID" (line ends
  // left out). The number comes from the bundle, so one that gives no bundled ordinal, or one another description
  // has, is warned about naming the bundle and the project's bundle counter is used instead; the counter grows past
  // the ordinals taken, and one at 20999 is InvalidOperationException "Unable to load asset bundle. Bundle
  // identifiers exhausted".
  std::int32_t AssignBundleOrdinal(QvSL::ProjectInfo& info, VornEngine::AssetBundle& bundle, const std::string& name);
  // Forgets the static names (read again on next use) and the bundle descriptions, as closing a project does.
  void Forget();

 private:
  std::string m_builtInLibraryName;
  std::string m_sceneDepsLibraryName;
  std::map<std::int32_t, std::shared_ptr<AssetBundleInfo>> m_bundleDescriptions;
  VornEngine::Ref<AssetLibrariesListAsset> m_staticAssetLibraries;
  std::optional<std::map<std::int32_t, std::string>> m_staticNames;
};

}  // namespace Arbelt::QvSL
