/*
 * Lists and opens the asset bundles in one folder and hands results back through callbacks.
 * Requests for the same bundle share one opening: the first starts the load, and later ones queue
 * until it completes. Open bundles are held weakly, so they stay alive only while someone else
 * keeps them.
 */
#include "project_store/AssetBundleLoader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "core/IOC.h"
#include "platform/device/Files.h"
#include "platform/engine/AppFolders.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/graphics/AssetBundle.h"

namespace Arbelt::QvSL {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kManifest = ".manifest";

}  // namespace

AssetBundleLoader::AssetBundleLoader()
    : AssetBundleLoader(VornEngine::AppFolders::ShippedDataFolder(VornEngine::AppFolders::FindAssetsFolder())) {}

AssetBundleLoader::AssetBundleLoader(fs::path folder) : m_folder(std::move(folder)) {}

void AssetBundleLoader::GetAssetBundles(std::function<void(std::vector<std::string>)> callback) {
  std::vector<std::string> names;
  std::error_code error;
  if (!fs::is_directory(m_folder, error)) {
    VornEngine::Debug::Log("The streaming data folder " + m_folder.string() +
                           " does not exist: there are no asset bundles to load.");
    callback(std::move(names));
    return;
  }
  for (fs::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error)) {
    std::string file = it->path().filename().string();
    // The size test drops a file called just ".manifest", which would leave an empty bundle name.
    // "level.manifest" gives "level".
    if (file.size() <= kManifest.size() || !file.ends_with(kManifest)) continue;
    std::string bundle = file.substr(0, file.size() - kManifest.size());
    // A manifest without its bundle may set the error code here, but the loop's increment
    // overwrites it before the condition reads it, so the listing goes on.
    if (fs::is_regular_file(m_folder / bundle, error)) names.push_back(std::move(bundle));
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  callback(std::move(names));
}

void AssetBundleLoader::Load(const std::string& name, std::function<void(Bundle)> callback) {
  std::string path;
  try {
    path = Device::Files::ChildPath(m_folder.string(), name);
  } catch (const VornEngine::ArgumentException&) {
    VornEngine::Debug::LogWarning("Unable to load asset bundle " + name);
    callback(nullptr);
    return;
  }
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    callback(nullptr);
    return;
  }
  Opening& opening = (*m_bundles)[name];
  // Succeeds while some caller still holds the bundle; once the last one lets go, the file is
  // opened again.
  if (Bundle opened = opening.bundle.lock()) {
    callback(std::move(opened));
    return;
  }
  opening.waiting.push_back(std::move(callback));
  // A longer queue means a load is already under way, and its completion will serve this callback
  // too.
  if (opening.waiting.size() > 1) return;
  // The map outlives this loader while a bundle is being opened, so the callback never reaches a freed loader.
  VornEngine::AssetBundle::LoadFromFileAsync(path, [bundles = m_bundles, name](Bundle bundle) {
    Opening& done = (*bundles)[name];
    done.bundle = bundle;
    // The queue is emptied before the waiters run, so one that calls Load again for this name does
    // not alter the list being walked. After a failed load, that call starts a new attempt.
    std::vector<std::function<void(Bundle)>> waiting = std::exchange(done.waiting, {});
    for (auto& waiter : waiting) waiter(bundle);
  });
}

// A registered loader wins on every call. Otherwise the caller's pointer is filled once and
// reused, and the returned reference lasts no longer than that pointer's loader.
IAssetBundleLoader& RegisteredOrShipped(std::unique_ptr<IAssetBundleLoader>& shipped) {
  if (IAssetBundleLoader* registered = QvCommon::IOC::Resolve<IAssetBundleLoader>()) return *registered;
  if (!shipped) shipped = std::make_unique<AssetBundleLoader>();
  return *shipped;
}

}  // namespace Arbelt::QvSL
