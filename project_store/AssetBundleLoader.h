#pragma once
// The bundles shipped in the application's read-only data folder: a bundle is a file beside which a file of its name
// plus ".manifest" stands. Bundle names come from project files and import paths, so a name is only ever one plain
// file name in that folder (Device::Files::ChildPath): any other is refused with a warning and nothing is opened.
// While a caller holds an opened bundle, loading its name again gives that bundle at once.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "project_store/IAssetBundleLoader.h"

namespace Arbelt::QvSL {

class AssetBundleLoader final : public IAssetBundleLoader {
 public:
  // The shipped data folder beside the assets folder.
  AssetBundleLoader();
  explicit AssetBundleLoader(std::filesystem::path folder);

  const std::filesystem::path& AssetBundlesPath() const { return m_folder; }

  // A missing folder logs that there are no bundles to load and gives an empty list; names are in ordinal order.
  void GetAssetBundles(std::function<void(std::vector<std::string>)> callback) override;
  // Null for a refused name or a missing file; else the bundle once opened (null when it cannot be opened).
  void Load(const std::string& name, std::function<void(Bundle)> callback) override;

 private:
  struct Opening {
    std::weak_ptr<VornEngine::AssetBundle> bundle;
    std::vector<std::function<void(Bundle)>> waiting;  // while it is being opened
  };

  std::filesystem::path m_folder;
  std::shared_ptr<std::map<std::string, Opening>> m_bundles = std::make_shared<std::map<std::string, Opening>>();
};

// The loader registered in IOC, else the shipped bundles' one, made in shipped on first use.
IAssetBundleLoader& RegisteredOrShipped(std::unique_ptr<IAssetBundleLoader>& shipped);

}  // namespace Arbelt::QvSL
