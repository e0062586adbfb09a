#include "project_store/AssetLibraryAsset.h"

#include <utility>

namespace Arbelt::QvSL {

void AssetLibraryAsset::SetOrdinal(int ordinal) {
  m_ordinal = ordinal;
  m_offset = AssetLibraryInfo::ToPersistentID(ordinal, 0);
}

void AssetLibraryAsset::OnEnable() {
  if (!m_assetLibrary || !m_assetLibrary->Folders || m_assetLibrary->Folders->empty()) {
    m_assetLibrary = DefaultContent();
  }
}

std::shared_ptr<AssetLibraryInfo> AssetLibraryAsset::DefaultContent() {
  auto library = std::make_shared<AssetLibraryInfo>("Root", -1, 0);
  auto assets = std::make_shared<AssetFolderInfo>("Assets", 0, 3);
  assets->IsEnabled = true;
  library->Folders.emplace({std::make_shared<AssetFolderInfo>("Root", -1, 0), std::move(assets)});
  return library;
}

void AssetLibraryAsset::LoadIDMappingTo(MappingInfo& mapping, bool IIDtoPID, bool PIDtoObj) {
  if ((!IIDtoPID && !PIDtoObj) || !m_assetLibrary || !m_assetLibrary->Folders ||
      m_assetLibrary->Folders->empty()) {
    return;
  }
  MappingInfo::IDLists added;
  auto map = [&](VornEngine::Object* object, int localID) {
    if (!object) return;
    const std::int32_t id = AssetLibraryInfo::ToPersistentID(m_ordinal, localID);
    if (IIDtoPID && !mapping.InstanceIDtoPID.contains(object->InstanceId())) {
      mapping.Add(object->InstanceId(), id);
      added.InstanceIDs.push_back(object->InstanceId());
    }
    if (PIDtoObj) {
      mapping.Add(id, object);
      added.PersistentIDs.push_back(id);
    }
  };
  try {
    for (const auto& folder : *m_assetLibrary->Folders) {
      if (!folder) continue;
      for (const auto& asset : folder->Assets) {
        if (!asset) continue;
        map(asset->Object.Get(), asset->PersistentID());
        for (const PrefabPartInfo& part : asset->PrefabParts) map(part.Object.Get(), part.PersistentID);
      }
    }
    mapping.Add(this, added);
  } catch (...) {
    // Not yet listed under this library, so nothing else could take these keys out again.
    for (int instance : added.InstanceIDs) mapping.InstanceIDtoPID.erase(instance);
    for (std::int32_t id : added.PersistentIDs) mapping.PersistentIDtoObj.erase(id);
    throw;
  }
}

void AssetLibraryAsset::UnloadIDMappingFrom(MappingInfo& mapping) {
  auto found = mapping.LibToIDs.find(VornEngine::Ref<AssetLibraryAsset>(this));
  if (found == mapping.LibToIDs.end()) return;
  for (int instance : found->second.InstanceIDs) mapping.InstanceIDtoPID.erase(instance);
  for (std::int32_t id : found->second.PersistentIDs) mapping.PersistentIDtoObj.erase(id);
  mapping.LibToIDs.erase(found);
}

bool AssetLibraryAsset::IsSyncRequired() const {
  return !Foreach([](const std::shared_ptr<AssetInfo>& asset) { return !asset->IsSyncRequired(); });
}

void AssetLibraryAsset::Sync() {
  if (!m_assetLibrary) return;
  Foreach([this](const std::shared_ptr<AssetInfo>& asset) {
    asset->Sync(*m_assetLibrary);
    return true;
  });
}

bool AssetLibraryAsset::Foreach(const std::function<bool(const std::shared_ptr<AssetInfo>&)>& callback) const {
  if (!m_assetLibrary || !m_assetLibrary->Folders) return true;
  // Every folder is in the flat list; walking the child lists as well would visit each entry twice once the tree
  // is built.
  for (const auto& folder : *m_assetLibrary->Folders) {
    if (!folder) continue;
    for (const auto& asset : folder->Assets) {
      if (asset && !callback(asset)) return false;
    }
  }
  return true;
}

}  // namespace Arbelt::QvSL
