/*
 * Unpacks a bundle archive into a temporary folder on a worker, then makes assets from those files
 * only when they are asked for. LoadFromFileAsync passes the folder and entry names through the
 * dispatcher to a new bundle, and Find does the lookup, loading and caching behind the load
 * methods. Loading needs the folder, so Unload clears the names along with it.
 */
#include "platform/graphics/AssetBundle.h"

#include <stdlib.h>

#include <algorithm>
#include <exception>
#include <system_error>
#include <typeindex>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ThreadPool.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Renderer.h"

namespace VornEngine {

namespace fs = std::filesystem;

namespace {

// A missing folder is no error to remove_all, so the destructor may repeat what Unload did.
void RemoveFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

fs::path MakeTemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "bundle-XXXXXX").string();
  // mkdtemp replaces the six X's inside pattern itself, so pattern holds the real path afterwards.
  if (!::mkdtemp(pattern.data())) throw IOException("No folder could be made to unpack an asset bundle.");
  return pattern;
}

bool Names(std::string_view entry, std::string_view name) {
  if (entry == name) return true;
  std::size_t dot = entry.rfind('.');
  std::size_t slash = entry.rfind('/');
  // The last dot must follow the last slash: "Models/chair" finds "Models/chair.obj", but "v1"
  // does not find "v1.2/readme", whose dot is in the folder name.
  return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) &&
         entry.substr(0, dot) == name;
}

std::vector<Ref<Object>> SubAssetsOf(Object& asset) {
  std::vector<Ref<Object>> found;
  auto add = [&](Object* object) {
    // Compared by address, so a material shared by several renderers is listed once.
    if (object && std::none_of(found.begin(), found.end(), [&](const Ref<Object>& f) { return f.Get() == object; }))
      found.emplace_back(object);
  };
  if (auto* root = dynamic_cast<SceneObject*>(&asset)) {
    for (MeshFilter* filter : root->GetComponentsInChildren<MeshFilter>(true)) add(filter->SharedMesh());
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(true)) {
      for (Material* material : renderer->SharedMaterials()) add(material);
    }
  }
  return found;
}

}  // namespace

void AssetBundle::LoadFromFileAsync(fs::path path, std::function<void(std::shared_ptr<AssetBundle>)> callback) {
  if (!callback) throw ArgumentNullException("A bundle load needs a callback.", "callback");
  ThreadPool::Current().QueueWorkItem([path = std::move(path), callback = std::move(callback)]() mutable {
    fs::path folder;
    std::vector<std::string> names;
    try {
      Formats::ZipReader archive = Formats::ZipReader::Open(path, LIMITS);
      folder = MakeTemporaryFolder();
      archive.ExtractTo(folder / "entries");
      for (const Formats::ZipEntry& entry : archive.Entries()) {
        if (!entry.IsDirectory) names.push_back(entry.Name);
      }
    } catch (const std::exception& error) {
      if (!folder.empty()) RemoveFolder(folder);
      // An empty path is the mark of failure that deliver turns into null.
      folder.clear();
      Debug::LogWarning("The asset bundle " + path.string() + " could not be opened: " + error.what());
    }
    auto deliver = [folder, names = std::move(names), callback = std::move(callback)]() mutable {
      // From here the bundle's destructor removes the folder. Plain new is used because
      // make_shared cannot reach the private constructor.
      callback(folder.empty() ? nullptr : std::shared_ptr<AssetBundle>(new AssetBundle(folder, std::move(names))));
    };
    bool posted = Dispatcher::TryBeginInvoke(std::move(deliver));
    // If the post is refused, no bundle will exist to remove the folder.
    if (!posted && !folder.empty()) RemoveFolder(folder);
  });
}

AssetBundle::AssetBundle(fs::path folder, std::vector<std::string> names)
    : m_folder(std::move(folder)), m_names(std::move(names)) {}

AssetBundle::~AssetBundle() { RemoveFolder(m_folder); }

// The pointer leads into m_loaded, so it holds only until that vector next grows or is cleared.
AssetBundle::Loaded* AssetBundle::Find(std::string_view name) {
  auto entry = std::find_if(m_names.begin(), m_names.end(), [&](const std::string& e) { return Names(e, name); });
  if (entry == m_names.end()) return nullptr;
  auto kept = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const Loaded& l) { return l.name == *entry; });
  // A record whose asset was destroyed does not count: the file is loaded again and the record's
  // slot reused.
  if (kept != m_loaded.end() && kept->asset) return &*kept;
  Object* made = Resources::LoadFile(m_folder / "entries" / *entry);
  if (!made) return nullptr;
  Loaded loaded{*entry, Ref<Object>(made), SubAssetsOf(*made)};
  if (kept != m_loaded.end()) {
    *kept = std::move(loaded);
    return &*kept;
  }
  return &m_loaded.emplace_back(std::move(loaded));
}

Object* AssetBundle::LoadAsset(std::string_view name) {
  Loaded* loaded = Find(name);
  return loaded ? loaded->asset.Get() : nullptr;
}

std::vector<Object*> AssetBundle::LoadAssetWithSubAssets(std::string_view name) {
  std::vector<Object*> objects;
  Loaded* loaded = Find(name);
  if (!loaded) return objects;
  objects.push_back(loaded->asset.Get());
  for (const Ref<Object>& sub : loaded->subAssets) {
    if (sub) objects.push_back(sub.Get());
  }
  return objects;
}

std::vector<Object*> AssetBundle::LoadAllAssets() {
  std::vector<Object*> objects;
  // Loops over a copy, which stays valid should a load change m_names.
  for (const std::string& name : std::vector<std::string>(m_names)) {
    if (Object* asset = LoadAsset(name)) objects.push_back(asset);
  }
  return objects;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) {
    for (Loaded& loaded : m_loaded) {
      for (Ref<Object>& sub : loaded.subAssets) {
        if (sub) Object::DestroyImmediate(sub.Get());
      }
      if (loaded.asset) Object::DestroyImmediate(loaded.asset.Get());
    }
  }
  m_loaded.clear();
  m_names.clear();
  RemoveFolder(m_folder);
}

std::string AssetTypeFullName(const Object& asset) {
  // typeid on a reference to a polymorphic object gives its dynamic type, not Object.
  const EngineTypeInfo* info = EngineTypeTable::Find(std::type_index(typeid(asset)));
  return info ? info->fullName : std::string();
}

}  // namespace VornEngine
