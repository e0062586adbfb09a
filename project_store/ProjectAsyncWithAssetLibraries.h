#pragma once
// The asset-library layer of the task-form store: the library names by ordinal, the static library list, the
// project's bundle descriptions, and the libraries loaded for the project, whose objects are registered with the
// identifier map under store identifiers (before a save, while assets load); import trees of what a library or a
// bundle holds, and importing their entries as project assets.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Ref.h"
#include "project_store/AssetBundleInfo.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/LibraryCatalog.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/IAssetBundleLoader.h"
#include "project_store/IProjectAsyncWithAssetLibraries.h"
#include "project_store/ProjectAsyncImpl.h"

namespace VornEngine {
class AssetBundle;
}

namespace Arbelt::QvSL {

template <class TID>
class ProjectAsyncWithAssetLibraries : public ProjectAsyncImpl<TID>, public IProjectAsyncWithAssetLibraries {
 public:
  using Token = VornEngine::CancellationToken;
  using ItemPtr = std::shared_ptr<ProjectItem>;
  // Library-local persistent identifier to store identifier.
  using IDMap = std::unordered_map<std::int32_t, TID>;

  // "BuiltInAssets/BuiltInAssetLibrary" while none (or a blank one) is set.
  std::string BuiltInLibraryName() override { return m_catalog.BuiltInLibraryName(); }
  void SetBuiltInLibraryName(std::string name) override { m_catalog.SetBuiltInLibraryName(std::move(name)); }
  // "Scenes/" + the active scene's name + "/SceneAssetLibrary" while none (or a blank one) is set.
  std::string SceneDepsAssetLibraryName() override { return m_catalog.SceneDepsAssetLibraryName(); }
  void SetSceneDepsAssetLibraryName(std::string name) override {
    m_catalog.SetSceneDepsAssetLibraryName(std::move(name));
  }

  // ---- Ordinals (the identifier map's ranges; each test reads the ordinal as unsigned) ----
  static bool IsStaticLibrary(std::int32_t ordinal) { return LibraryCatalog::IsStaticLibrary(ordinal); }
  static bool IsBuiltinLibrary(std::int32_t ordinal) { return LibraryCatalog::IsBuiltinLibrary(ordinal); }
  static bool IsSceneLibrary(std::int32_t ordinal) { return LibraryCatalog::IsSceneLibrary(ordinal); }
  static bool IsBundledLibrary(std::int32_t ordinal) { return LibraryCatalog::IsBundledLibrary(ordinal); }
  // ordinal x 65536 + local identifier, in 32 bits: bundled ordinals past 32767 wrap to negative values, as stored
  // files have them.
  static std::int32_t ToPersistentID(std::int32_t ordinal, std::int32_t localID);

  // The resource name of an ordinal's library asset: the static name map's; the built-in or scene name, followed by
  // k + 1 for the k-th library after the first; a bundle description's bundle name; "" for none.
  std::string LibraryName(std::int32_t ordinal) { return m_catalog.LibraryName(ordinal); }

  // The ordinal of a bundle new to the open project, by the catalog's rule (LibraryCatalog::AssignBundleOrdinal).
  // InvalidOperationException without an open project.
  std::int32_t AssignBundleOrdinal(VornEngine::AssetBundle& bundle, const std::string& name);

  // The application's list of static libraries; while none is set, the resource "Lists/AssetLibrariesList".
  AssetLibrariesListAsset* StaticAssetLibraries() const { return m_catalog.StaticAssetLibraries(); }
  void SetStaticAssetLibraries(AssetLibrariesListAsset* list) { m_catalog.SetStaticAssetLibraries(list); }
  // The static library names by ordinal: the first entry of an ordinal wins, its name without the last ".asset" and
  // what follows. Built on first use and kept; without a list it is empty and looked for again next time.
  const std::map<std::int32_t, std::string>& AssetLibraryIDToLibraryName() { return m_catalog.StaticLibraryNames(); }
  // The static library names in ordinal order, a frame after the call.
  VornEngine::Task<std::vector<std::string>> GetStaticAssetLibrariesAsync(Token ct) override;

  // The store identifiers of a library's objects, kept per project as the value "AssetLibrary_{0}" of the ordinal
  // (a missing value is an empty map); a store whose identifiers follow from the ordinal overrides both.
  virtual VornEngine::Task<IDMap> LoadIDsForAssetLibraryAsync(int ordinal, AssetLibraryAsset* library, Token ct);
  virtual VornEngine::Task<> SaveIDsForAssetLibraryAsync(int ordinal, IDMap ids, Token ct);

  // ---- Libraries loaded for the project ----
  bool IsLibraryLoaded(std::int32_t ordinal) const { return m_loadedAssetLibraries.contains(ordinal); }
  // Gives the library its ordinal and every object of it a store identifier (kept ones stay, objects gone are
  // dropped, new ones generated) and keeps the identifiers; with addToAssetDB the library is loaded for the project
  // and its objects are registered with the identifier map. Registering a library again replaces its registrations.
  // ArgumentNullException without a library.
  virtual VornEngine::Task<> RegisterAssetLibraryAsync(int ordinal, AssetLibraryAsset* library, bool addToAssetDB,
                                                       Token ct);
  // The library asset of the resource name, after one yield; null when there is none (warned about but for the
  // built-in and scene chains' later links, which end each chain). ArgumentException when the ordinal is loaded
  // already, InvalidCastException for a resource that is no library, cancelled with the token.
  VornEngine::Task<AssetLibraryAsset*> LoadAssetLibraryAsync(std::string name, int ordinal, Token ct);
  // The built-in chain from 21000 on, each library registered, until the first ordinal without a library; nothing
  // when 21000 is loaded.
  VornEngine::Task<> LoadBuiltinLibraryAsync(Token ct);
  // The built-in chain, then the scene chain from 21035 on, the same way (used before saving).
  VornEngine::Task<> LoadLibraryWithSceneDependenciesAsync(Token ct) override;
  // While assets load: the libraries their AssetLibraryIDs name that are not loaded (ordinals of no library kind,
  // the project's own, are not libraries), then a cached asset item for each unresolved identifier whose object a
  // library now gives and whose type the type map knows, so the records can refer to it.
  VornEngine::Task<> ResolveDependenciesAsync(ProjectItems items, std::unordered_set<TID> unresolved,
                                              Token ct) override;
  // Each ordinal's library; one that did not load is warned about by name.
  VornEngine::Task<> LoadAssetLibrariesAsync(std::vector<std::int32_t> ordinals, Token ct);
  // Loads and registers the ordinal's library: whether it was. A loaded ordinal and a static one the list does not
  // name are logged errors; a bundled one without a description is InvalidOperationException; a bundle the loader
  // cannot give is the error "Unable to load asset bundle " + name.
  VornEngine::Task<bool> LoadLibraryAsync(std::int32_t ordinal, Token ct);
  // Unregisters a loaded library's objects and releases it (a bundle's with the bundle and what it made); nothing for
  // an ordinal that is not loaded.
  VornEngine::Task<> UnloadAssetLibraryAsync(std::int32_t ordinal, Token ct);

  // ---- Import trees and import ----
  // The tree of what a library (isBuiltIn: the path is a static library's name) or a shipped bundle (the path is
  // its name) holds, against the open project: folders as ProjectItems, entries as ImportAssetItems that are New or
  // in Conflict with a project asset (whose name they take); entries the project has already are left out. A bundle
  // new to the project gets a description, saved with the project record. InvalidOperationException without a
  // project, for a static name no library has, a library or bundle that cannot be loaded, and bundle or asset
  // identifiers exhausted.
  VornEngine::Task<ItemPtr> LoadImportItemsAsync(std::string path, bool isBuiltIn, Token ct) override;
  // Lets go of the entries' objects that no loaded library holds: a bundle's destroyed, other assets (not scene
  // objects or components) unloaded as resources; every entry's Object is cleared.
  void UnloadImportItems(ItemPtr root) override;
  // Imports entries of one library as project assets: an entry the project has overwrites that asset in its folder,
  // a new one goes to the entry's folder (made when missing) under a name unique there. The library is loaded for
  // the import when it is not, and unloaded after. The assets are saved before any old file is deleted, and only the
  // old files the save did not rewrite go; a failing save leaves the old files and the tree as they were.
  // InvalidOperationException without a project, for an entry of a type the type map does not know, for entries of
  // two libraries and for a library that cannot be loaded, all before anything is written. No entries: none, and no
  // event.
  VornEngine::Task<ProjectItems> ImportAsync(ProjectItems importItems, Token ct) override;

 protected:
  // The project's bundle descriptions by ordinal. A second description of one ordinal is left out with a warning
  // naming its file, so one damaged record cannot make the project unopenable.
  void OnAssetBundleInfoLoaded(const std::vector<std::shared_ptr<AssetBundleInfo>>& bundles) override;
  // The base's steps, then the static name map and the bundle descriptions forgotten, and every loaded library
  // released.
  void UnloadUnregister() override;

 private:
  LibraryCatalog m_catalog;
  std::map<std::int32_t, VornEngine::Ref<AssetLibraryAsset>> m_loadedAssetLibraries;
  std::map<std::int32_t, std::shared_ptr<VornEngine::AssetBundle>> m_assetLibraryIDToAssetBundle;
  // The loader of the shipped bundles, for a set-up that registers none.
  std::unique_ptr<IAssetBundleLoader> m_shippedBundles;

  // Loads and registers the chain of libraries from its first ordinal until one is missing; the first missing is
  // warned about with the message.
  VornEngine::Task<> LoadChainAsync(std::int32_t first, std::int32_t last, const char* firstMissing, Token ct);
  // The bundle of the name from the registered loader, else the shipped ones; null when there is none.
  VornEngine::Task<std::shared_ptr<VornEngine::AssetBundle>> LoadBundleAsync(const std::string& name);
  VornEngine::Task<ItemPtr> LoadImportItemsFromAssetBundleAsync(std::shared_ptr<AssetBundleInfo> description,
                                                                std::shared_ptr<VornEngine::AssetBundle> bundle,
                                                                Token ct);
  VornEngine::Task<ItemPtr> LoadImportItemsFromAssetLibraryAsync(int ordinal, AssetLibraryAsset* library, Token ct);
  VornEngine::Task<ProjectItems> CompleteImportAssetsAsync(ProjectItems entries, int ordinal, bool unloadWhenDone,
                                                           Token ct);
  // Takes the library out of the loaded ones and lets it go: a bundle's library with its bundle and what the bundle
  // made, any other through the engine's resource unloading.
  void Release(std::int32_t ordinal);
};

}  // namespace Arbelt::QvSL
