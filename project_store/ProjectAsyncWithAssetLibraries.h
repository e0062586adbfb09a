#pragma once
// The asset-library layer of the task-form store: for now the library names and the identifier mapping's hooks;
// loading libraries, bundles and import come with the library layer's own work (issue 88), until then the store
// below answers as a store without libraries.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "project_store/AssetLibraryAsset.h"
#include "project_store/IProjectAsyncWithAssetLibraries.h"
#include "project_store/ProjectAsyncImpl.h"

namespace Arbelt::QvSL {

template <class TID>
class ProjectAsyncWithAssetLibraries : public ProjectAsyncImpl<TID>, public IProjectAsyncWithAssetLibraries {
 public:
  using Token = VornEngine::CancellationToken;
  // Library-local persistent identifier to store identifier.
  using IDMap = std::unordered_map<std::int32_t, TID>;

  // "BuiltInAssets/BuiltInAssetLibrary" while none (or a blank one) is set.
  std::string BuiltInLibraryName() override;
  void SetBuiltInLibraryName(std::string name) override { m_builtInLibraryName = std::move(name); }
  // "Scenes/" + the active scene's name + "/SceneAssetLibrary" while none (or a blank one) is set.
  std::string SceneDepsAssetLibraryName() override;
  void SetSceneDepsAssetLibraryName(std::string name) override { m_sceneDepsLibraryName = std::move(name); }

  // The store identifiers of a library's objects, and keeping them; NotSupportedException until the library layer
  // lands, but where a store's identifiers follow from the ordinal.
  virtual VornEngine::Task<IDMap> LoadIDsForAssetLibraryAsync(int ordinal, AssetLibraryAsset* library, Token ct);
  virtual VornEngine::Task<> SaveIDsForAssetLibraryAsync(int ordinal, IDMap ids, Token ct);

 private:
  std::string m_builtInLibraryName;
  std::string m_sceneDepsLibraryName;
};

}  // namespace Arbelt::QvSL
