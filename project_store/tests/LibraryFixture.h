#pragma once
// Library assets for the store's tests, made in code with text assets as their entries.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "project_store/AssetLibraryAsset.h"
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

}  // namespace Arbelt::QvSL::StorageTesting
