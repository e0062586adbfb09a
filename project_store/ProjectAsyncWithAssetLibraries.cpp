#include "project_store/ProjectAsyncWithAssetLibraries.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/SceneManager.h"

namespace Arbelt::QvSL {
namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

constexpr const char* kLibraries = "the asset-library layer (issue 88)";

}  // namespace

template <class TID>
std::string ProjectAsyncWithAssetLibraries<TID>::BuiltInLibraryName() {
  return IsBlank(m_builtInLibraryName) ? "BuiltInAssets/BuiltInAssetLibrary" : m_builtInLibraryName;
}

template <class TID>
std::string ProjectAsyncWithAssetLibraries<TID>::SceneDepsAssetLibraryName() {
  if (!IsBlank(m_sceneDepsLibraryName)) return m_sceneDepsLibraryName;
  return "Scenes/" + VornEngine::SceneManager::GetActiveScene().Name() + "/SceneAssetLibrary";
}

template <class TID>
VornEngine::Task<typename ProjectAsyncWithAssetLibraries<TID>::IDMap>
ProjectAsyncWithAssetLibraries<TID>::LoadIDsForAssetLibraryAsync(int, AssetLibraryAsset*, Token) {
  return VornEngine::Task<IDMap>::FromException(this->NotBuiltYet("LoadIDsForAssetLibraryAsync", kLibraries));
}

template <class TID>
VornEngine::Task<> ProjectAsyncWithAssetLibraries<TID>::SaveIDsForAssetLibraryAsync(int, IDMap, Token) {
  return VornEngine::Task<>::FromException(this->NotBuiltYet("SaveIDsForAssetLibraryAsync", kLibraries));
}

template class ProjectAsyncWithAssetLibraries<std::int64_t>;
template class ProjectAsyncWithAssetLibraries<Formats::Guid>;

}  // namespace Arbelt::QvSL
