#pragma once
// The identifier members of IStorageAsync, which every task-form storage answers alike from the AssetItem<TID>
// itself (InvalidCastException for any other item, a folder included).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project_store/IStorageAsync.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class StorageItemAccessors : public IStorageAsync<TID> {
 public:
  using typename IStorageAsync<TID>::ItemPtr;

  std::shared_ptr<AssetItem<TID>> CreateAssetItem(TID id, Formats::Guid typeGuid, std::string name, std::string ext,
                                                  ItemPtr parent) override;
  TID GetID(const ItemPtr& assetItem) override;
  void SetID(const ItemPtr& assetItem, TID id) override;
  std::optional<std::vector<TID>> GetDependencyIDs(const ItemPtr& assetItem) override;
  void SetDependencyIDs(const ItemPtr& assetItem, std::optional<std::vector<TID>> ids) override;
  std::optional<std::vector<TID>> GetEmbeddedIDs(const ItemPtr& assetItem) override;
  void SetEmbeddedIDs(const ItemPtr& assetItem, std::optional<std::vector<TID>> ids) override;
};

extern template class StorageItemAccessors<std::int64_t>;
extern template class StorageItemAccessors<Formats::Guid>;

}  // namespace Arbelt::QvSL
