#pragma once
// Lists and opens the asset bundles shipped with the application. Resolved from IOC by the project store; main
// thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VornEngine {
class AssetBundle;
}

namespace Arbelt::QvSL {

class IAssetBundleLoader {
 public:
  using Bundle = std::shared_ptr<VornEngine::AssetBundle>;

  virtual ~IAssetBundleLoader() = default;
  // The names of the bundles there are, given to the callback.
  virtual void GetAssetBundles(std::function<void(std::vector<std::string>)> callback) = 0;
  // The bundle of that name when it is opened, or null when there is none.
  virtual void Load(const std::string& name, std::function<void(Bundle)> callback) = 0;
};

}  // namespace Arbelt::QvSL
