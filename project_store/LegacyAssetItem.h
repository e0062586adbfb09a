#pragma once
// The asset entry of the older, untyped form, kept so that item records written by earlier versions still load. Its
// identifier lives in the base's m_itemID or m_ItemGUID. The conversions to and from the current form are here; the
// storage turns every item it reads into the current form with ConvertToGenericAssetItem.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/formats/Guid.h"
#include "project_store/AssetItem.h"
#include "project_store/PrefabPart.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvSL {

class LegacyAssetItem : public ProjectItem {
 public:
  Formats::Guid TypeGuid;
  std::optional<std::vector<std::shared_ptr<PrefabPart>>> Parts;
  std::optional<std::vector<std::int64_t>> Dependencies;
  // -1: the asset has no custom data.
  std::int64_t CustomDataOffset = -1;
  std::optional<std::vector<Formats::Guid>> DependenciesGuids;

  bool IsFolder() const override { return false; }
  Formats::Guid GetTypeGuid() const override { return TypeGuid; }
  void SetTypeGuid(Formats::Guid guid) override { TypeGuid = guid; }
  std::int64_t GetCustomDataOffset() const override { return CustomDataOffset; }
  void SetCustomDataOffset(std::int64_t offset) override { CustomDataOffset = offset; }

  // ---- Conversions ----
  // A legacy item as it is; an AssetItem<TID> converted (dependencies shared, one part per embedded id). Null throws
  // ArgumentNullException, any other item (a folder, an import entry) InvalidCastException.
  static std::shared_ptr<LegacyAssetItem> ConvertToLegacyAssetItem(const std::shared_ptr<ProjectItem>& item);
  // A legacy item becomes an AssetItem<std::int64_t> when its ItemID is not 0, else an AssetItem<Formats::Guid>;
  // null stays null and every other item is returned as it is.
  static std::shared_ptr<ProjectItem> ConvertToGenericAssetItem(const std::shared_ptr<ProjectItem>& item);
  // The shared step of the conversions: a new T with the type Guid, custom data offset, name and extension copied.
  template <class T>
  static std::shared_ptr<T> CreateAssetItem(const ProjectItem& source) {
    auto item = std::make_shared<T>();
    item->SetTypeGuid(source.GetTypeGuid());
    item->SetCustomDataOffset(source.GetCustomDataOffset());
    item->m_name = source.m_name;
    item->Ext = source.Ext;
    return item;
  }
  template <StoreID TID>
  static std::shared_ptr<LegacyAssetItem> FromAssetItem(const AssetItem<TID>& source);
  template <StoreID TID>
  static std::shared_ptr<AssetItem<TID>> ToAssetItem(const LegacyAssetItem& source);
};

}  // namespace Arbelt::QvSL
