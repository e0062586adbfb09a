#pragma once
// One asset library as an engine data asset: its ordinal and content. Made or loaded without content, it gets the
// default one: a root folder and an enabled "Assets" folder.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/DataAsset.h"
#include "project_store/AssetLibraryInfo.h"
#include "project_store/MappingInfo.h"

namespace Arbelt::QvSL {

class AssetLibraryAsset : public VornEngine::DataAsset {
 public:
  int Ordinal() const { return m_ordinal; }
  void SetOrdinal(int ordinal);
  const std::shared_ptr<AssetLibraryInfo>& AssetLibrary() const { return m_assetLibrary; }
  void SetAssetLibrary(std::shared_ptr<AssetLibraryInfo> assetLibrary) { m_assetLibrary = std::move(assetLibrary); }

  // Adds the persistent ids of every live entry and part: instance to id (IIDtoPID) and id to object (PIDtoObj),
  // and lists them under this library. A duplicate id throws as MappingInfo::Add does and leaves the mapping as it
  // was, so that the library can be loaded again once mended.
  void LoadIDMappingTo(MappingInfo& mapping, bool IIDtoPID, bool PIDtoObj);
  // Removes what LoadIDMappingTo listed under this library.
  void UnloadIDMappingFrom(MappingInfo& mapping);
  bool IsSyncRequired() const;
  void Sync();
  // Calls back for every entry, folder by folder; false as soon as the callback returns false.
  bool Foreach(const std::function<bool(const std::shared_ptr<AssetInfo>&)>& callback) const;

  // The content a new library starts with.
  static std::shared_ptr<AssetLibraryInfo> DefaultContent();

 protected:
  void OnEnable() override;

 private:
  std::int32_t m_offset = 0;
  std::int32_t m_ordinal = 0;
  std::shared_ptr<AssetLibraryInfo> m_assetLibrary;
};

}  // namespace Arbelt::QvSL
