#pragma once
// An asset entry of the current form: AssetItem<> is the base of every such entry and holds nothing itself;
// AssetItem<TID> is the entry of a store whose identifiers are TIDs (64-bit integers or Guids).

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/formats/Guid.h"
#include "project_store/PrefabPart.h"
#include "project_store/Preview.h"
#include "project_store/ProjectItem.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <class TID = void>
class AssetItem;

template <>
class AssetItem<void> : public ProjectItem {
 public:
  using PartList = std::optional<std::vector<std::shared_ptr<PrefabPart>>>;

  virtual Formats::Guid TypeGuid() const = 0;
  virtual void SetTypeGuid(Formats::Guid guid) override = 0;
  virtual std::int64_t CustomDataOffset() const = 0;
  virtual void SetCustomDataOffset(std::int64_t offset) override = 0;
  // New parts, one per embedded id, with only the part identifier set.
  virtual PartList Parts() const = 0;
  virtual void SetParts(const PartList& parts) = 0;
  // Copies of the dependency ids, for the matching identifier type only (else null, and writes are ignored).
  virtual std::optional<std::vector<std::int64_t>> Dependencies() const = 0;
  virtual void SetDependencies(const std::optional<std::vector<std::int64_t>>& ids) = 0;
  virtual std::optional<std::vector<Formats::Guid>> DependenciesGuids() const = 0;
  virtual void SetDependenciesGuids(const std::optional<std::vector<Formats::Guid>>& ids) = 0;
  virtual std::shared_ptr<QvSL::Preview<>> Preview() const = 0;
  virtual void SetPreview(const std::shared_ptr<QvSL::Preview<>>& preview) = 0;
  using ProjectItem::SetPreview;
};

template <class TID>
class AssetItem : public AssetItem<> {
  static_assert(StoreID<TID>, "An asset's identifier is a 64-bit integer or a Guid");

 public:
  AssetItem() = default;
  // The arrays are kept as given, not copied.
  AssetItem(Formats::Guid typeGuid, TID id, std::optional<std::vector<TID>> dependencyIDs,
            std::optional<std::vector<TID>> embeddedIDs, std::optional<std::vector<std::int32_t>> assetLibraryIDs)
      : ID(std::move(id)),
        DependencyIDs(std::move(dependencyIDs)),
        EmbeddedIDs(std::move(embeddedIDs)),
        AssetLibraryIDs(std::move(assetLibraryIDs)) {
    m_typeGuid = typeGuid;
  }

  Formats::Guid m_typeGuid;
  TID ID{};
  std::optional<std::vector<TID>> DependencyIDs;
  std::optional<std::vector<TID>> EmbeddedIDs;
  // -1: the asset has no custom data.
  std::int64_t m_customDataOffset = -1;
  std::optional<std::vector<std::int32_t>> AssetLibraryIDs;
  // The thumbnail bytes; saved apart as a preview record, not with the item.
  Bytes m_preview;

  bool IsFolder() const override { return false; }
  std::int64_t ItemID() const override;
  void SetItemID(std::int64_t id) override;
  Formats::Guid ItemGUID() const override;
  void SetItemGUID(Formats::Guid id) override;

  Formats::Guid TypeGuid() const override { return m_typeGuid; }
  void SetTypeGuid(Formats::Guid guid) override { m_typeGuid = guid; }
  Formats::Guid GetTypeGuid() const override { return TypeGuid(); }
  std::int64_t CustomDataOffset() const override { return m_customDataOffset; }
  void SetCustomDataOffset(std::int64_t offset) override { m_customDataOffset = offset; }
  std::int64_t GetCustomDataOffset() const override { return CustomDataOffset(); }

  PartList Parts() const override;
  void SetParts(const PartList& parts) override;
  std::optional<std::vector<std::int64_t>> Dependencies() const override;
  void SetDependencies(const std::optional<std::vector<std::int64_t>>& ids) override;
  std::optional<std::vector<Formats::Guid>> DependenciesGuids() const override;
  void SetDependenciesGuids(const std::optional<std::vector<Formats::Guid>>& ids) override;

  std::shared_ptr<QvSL::Preview<>> Preview() const override;
  void SetPreview(const std::shared_ptr<QvSL::Preview<>>& preview) override;
  const Bytes& GetPreview() const override { return m_preview; }
  // Stores the bytes and raises PreviewDataChanged only when they differ from the current ones (null and empty
  // differ).
  void SetPreview(Bytes bytes) override;

  std::optional<std::vector<std::int32_t>> GetAssetLibraryIDs() const override { return AssetLibraryIDs; }
  void SetAssetLibraryIDs(std::optional<std::vector<std::int32_t>> ids) override { AssetLibraryIDs = std::move(ids); }
};

extern template class AssetItem<std::int64_t>;
extern template class AssetItem<Formats::Guid>;

}  // namespace Arbelt::QvSL
