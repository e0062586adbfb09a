#pragma once
// Library assets for the store's tests, made in code with text assets as their entries.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "project_store/AssetLibraryAsset.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProjectTypes.h"
#include "project_store/RuntimeTextAsset.h"

namespace Arbelt::QvSL::StorageTesting {

// Libraries whose "Assets" folder holds one text asset per local identifier. What it made and what is still there
// goes with it, so it lives inside a test body, while the engine runs.
class LibraryObjects {
 public:
  LibraryObjects() = default;
  LibraryObjects(const LibraryObjects&) = delete;
  LibraryObjects& operator=(const LibraryObjects&) = delete;
  ~LibraryObjects() {
    for (const VornEngine::Ref<VornEngine::Object>& object : m_made) {
      if (object) VornEngine::Object::DestroyImmediate(object.Get());
    }
  }
  AssetLibraryAsset* Library(const std::vector<int>& localIDs) {
    AssetLibraryAsset* library = Make(localIDs);
    m_made.emplace_back(library);
    for (const auto& asset : Entries(*library)) m_made.push_back(asset->Object);
    return library;
  }
  RuntimeTextAsset* Add(AssetLibraryAsset& library, int local) {
    RuntimeTextAsset* object = AddEntry(library, local);
    m_made.emplace_back(object);
    return object;
  }
  // A library for a resource factory: the engine's resources own it, and its entries go with the engine.
  static AssetLibraryAsset* Make(const std::vector<int>& localIDs) {
    auto* library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
    for (int local : localIDs) AddEntry(*library, local);
    return library;
  }
  static std::vector<std::shared_ptr<AssetInfo>>& Entries(AssetLibraryAsset& library) {
    return (*library.AssetLibrary()->Folders)[1]->Assets;
  }
  static RuntimeTextAsset* Entry(AssetLibraryAsset& library, std::size_t index) {
    return static_cast<RuntimeTextAsset*>(Entries(library)[index]->Object.Get());
  }

 private:
  static RuntimeTextAsset* AddEntry(AssetLibraryAsset& library, int local) {
    auto* object = VornEngine::DataAsset::Create<RuntimeTextAsset>();
    object->SetName("entry" + std::to_string(local));
    auto asset = std::make_shared<AssetInfo>(object->Name(), 0, local);
    asset->Object = object;
    Entries(library).push_back(asset);
    return object;
  }

  std::vector<VornEngine::Ref<VornEngine::Object>> m_made;
};

// Each item of an import tree as "path status" (folders without status), depth first; Entry is the form's entry type.
template <class Entry>
std::vector<std::string> DescribeImportTree(const ProjectItem::Ptr& root) {
  std::vector<std::string> lines;
  ProjectItem::Foreach(root, [&](const ProjectItem::Ptr& item) {
    if (item == root) return;
    std::string line = item->RelativePath(true);
    if (auto* entry = dynamic_cast<Entry*>(item.get())) line += " " + std::to_string(static_cast<int>(entry->Status));
    lines.push_back(line);
  });
  return lines;
}
// The tree's entries, depth first.
template <class Entry>
ProjectItems ImportEntriesOf(const ProjectItem::Ptr& root) {
  ProjectItems entries;
  ProjectItem::Foreach(root, [&](const ProjectItem::Ptr& item) {
    if (dynamic_cast<Entry*>(item.get())) entries.push_back(item);
  });
  return entries;
}

// The static library 3, "Libraries/Paints": the material "Red" (local 5) in its first folder, "Blue" (6) in
// "Sub", and the empty folder "Empty". A resource factory: the engine's resources own it.
inline AssetLibraryAsset* PaintsLibrary() {
  auto* library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
  auto content = AssetLibraryAsset::DefaultContent();
  auto sub = std::make_shared<AssetFolderInfo>("Sub", 1, 4);
  auto empty = std::make_shared<AssetFolderInfo>("Empty", 1, 5);
  content->Folders->push_back(sub);
  content->Folders->push_back(empty);
  int local = 5;
  for (auto [name, folder] : {std::pair{"Red", (*content->Folders)[1]}, std::pair{"Blue", sub}}) {
    auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
    material->SetName(name);
    auto asset = std::make_shared<AssetInfo>(name, 0, local++);
    asset->Object = material;
    folder->Assets.push_back(asset);
  }
  library->SetAssetLibrary(content);
  return library;
}

}  // namespace Arbelt::QvSL::StorageTesting
