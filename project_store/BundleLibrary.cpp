#include "project_store/BundleLibrary.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/AssetBundle.h"
#include "project_store/AssetBundleInfo.h"
#include "project_store/AssetLibraryAsset.h"

namespace Arbelt::QvSL {
namespace {

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

std::string StemOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The folder tree below the library's first folder, flattened depth first into its list at the end.
class Folders {
 public:
  explicit Folders(AssetLibraryInfo& library) : m_library(library), m_root((*library.Folders)[1]) {}

  std::shared_ptr<AssetFolderInfo> At(const std::vector<std::string>& names) {
    std::shared_ptr<AssetFolderInfo> folder = m_root;
    for (const std::string& name : names) {
      QvCommon::TreeElement::ChildList* children = folder->Children();
      std::shared_ptr<AssetFolderInfo> next;
      for (std::size_t i = 0; children && i < children->size() && !next; ++i) {
        if ((*children)[i]->Name() == name) next = std::static_pointer_cast<AssetFolderInfo>((*children)[i]);
      }
      if (!next) {
        next = std::make_shared<AssetFolderInfo>(name, folder->Depth() + 1, m_library.FolderIdentity++);
        next->IsEnabled = true;
        if (!children) folder->SetChildren(QvCommon::TreeElement::ChildList());
        folder->Children()->push_back(next);
        next->SetParent(folder);
      }
      folder = std::move(next);
    }
    return folder;
  }

  // Depth first, with an explicit stack: the root's own folder first, then each subtree in order.
  void ToArray() {
    std::vector<std::shared_ptr<AssetFolderInfo>> flat{(*m_library.Folders)[0]};
    std::vector<std::shared_ptr<AssetFolderInfo>> pending{m_root};
    while (!pending.empty()) {
      std::shared_ptr<AssetFolderInfo> folder = std::move(pending.back());
      pending.pop_back();
      flat.push_back(folder);
      if (const QvCommon::TreeElement::ChildList* children = folder->Children()) {
        for (auto child = children->rbegin(); child != children->rend(); ++child) {
          pending.push_back(std::static_pointer_cast<AssetFolderInfo>(*child));
        }
      }
    }
    m_library.Folders = std::move(flat);
  }

 private:
  AssetLibraryInfo& m_library;
  std::shared_ptr<AssetFolderInfo> m_root;
};

// A sub-asset "name@@@type" of the asset, or null.
VornEngine::Object* SubAsset(VornEngine::AssetBundle& bundle, const std::string& asset, const std::string& part) {
  const std::size_t mark = part.find("@@@");
  const std::string name = part.substr(0, mark);
  const std::string type = part.substr(mark + 3);
  const std::vector<VornEngine::Object*> objects = bundle.LoadAssetWithSubAssets(asset);
  for (std::size_t i = 1; i < objects.size(); ++i) {
    if (objects[i]->Name() == name && VornEngine::AssetTypeFullName(*objects[i]) == type) return objects[i];
  }
  return nullptr;
}

}  // namespace

VornEngine::Object* GetPrefabPartAtPath(VornEngine::SceneObject& root, std::span<const std::string> parts,
                                        std::size_t index) {
  VornEngine::SceneObject* current = &root;
  for (std::size_t i = index; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const bool last = i + 1 == parts.size();
    const std::size_t mark = part.find("###");
    if (mark == std::string::npos) {
      if (!last) return nullptr;  // nothing lies below a component
      for (VornEngine::Component* component : current->GetComponents()) {
        if (VornEngine::AssetTypeFullName(*component) == part) return component;
      }
      return nullptr;
    }
    const std::string name = part.substr(0, mark);
    const std::string number = part.substr(mark + 3);
    int n = 1;
    if (!number.empty()) {
      auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
      if (error != std::errc() || end != number.data() + number.size() || n < 1) return nullptr;
    }
    VornEngine::Transform* transform = current->Transform();
    VornEngine::SceneObject* child = nullptr;
    for (int c = 0; c < transform->ChildCount() && !child; ++c) {
      VornEngine::SceneObject* candidate = transform->GetChild(c)->SceneObject();
      if (candidate->Name() == name && --n == 0) child = candidate;
    }
    if (!child) return nullptr;
    if (last) return child;
    current = child;
  }
  return nullptr;
}

AssetLibraryAsset* ToAssetLibraryAsset(VornEngine::AssetBundle& bundle, const AssetBundleInfo& description) {
  auto* library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
  library->SetOrdinal(description.Ordinal);
  library->SetAssetLibrary(AssetLibraryAsset::DefaultContent());
  AssetLibraryInfo& content = *library->AssetLibrary();
  Folders folders(content);

  std::vector<const AssetBundleItemInfo*> items;
  for (const auto& item : description.AssetBundleItems.value_or(std::vector<std::shared_ptr<AssetBundleItemInfo>>())) {
    if (item && item->Path && !item->Path->empty()) items.push_back(item.get());
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const auto* a, const auto* b) { return a->Path->size() < b->Path->size(); });

  // Every asset path taken, with its entry: none for one the bundle could not make, so its parts are left out too.
  std::unordered_map<std::string, std::shared_ptr<AssetInfo>> assets;
  for (const AssetBundleItemInfo* item : items) {
    const std::string& path = *item->Path;
    // The asset this item continues: the first prefix ending before a "/" that is an asset's path.
    const std::shared_ptr<AssetInfo>* owner = nullptr;
    std::size_t split = 0;
    for (std::size_t slash = path.find('/'); slash != std::string::npos && !owner; slash = path.find('/', slash + 1)) {
      auto found = assets.find(path.substr(0, slash));
      if (found != assets.end()) {
        owner = &found->second;
        split = slash;
      }
    }
    if (owner) {
      auto* root = *owner ? dynamic_cast<VornEngine::SceneObject*>((*owner)->Object.Get()) : nullptr;
      if (!root) continue;
      const std::vector<std::string> parts = Split(path.substr(split + 1));
      VornEngine::Object* object = parts.back().find("@@@") != std::string::npos
                                       ? SubAsset(bundle, path.substr(0, split), parts.back())
                                       : GetPrefabPartAtPath(*root, parts, 0);
      if (!object) continue;
      (*owner)->PrefabParts.push_back(PrefabPartInfo{.ParentPersistentID = item->ParentId,
                                                     .PersistentID = item->Id,
                                                     .Object = object,
                                                     .Depth = static_cast<std::int32_t>(parts.size()) - 1});
      continue;
    }
    auto [taken, added] = assets.try_emplace(path);
    if (!added) continue;  // a damaged description repeating a path
    std::shared_ptr<AssetInfo>& slot = taken->second;
    VornEngine::Object* object = bundle.LoadAsset(path);
    if (!object) continue;
    std::vector<std::string> parts = Split(path);
    const std::string file = parts.back();
    parts.pop_back();
    std::erase_if(parts, [](const std::string& part) { return part.empty() || part.find('.') != std::string::npos; });
    std::shared_ptr<AssetFolderInfo> folder = folders.At(parts);
    slot = std::make_shared<AssetInfo>(StemOf(file), folder->Depth() + 1, item->Id);
    slot->Object = object;
    slot->IsEnabled = true;
    slot->Folder = folder;
    folder->Assets.push_back(slot);
  }
  folders.ToArray();
  return library;
}

}  // namespace Arbelt::QvSL
