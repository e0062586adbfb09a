#include "project_store/StorageItemAccessors.h"

#include <utility>

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvSL {
namespace {

template <class TID>
AssetItem<TID>& AssetOf(const std::shared_ptr<ProjectItem>& item) {
  auto* asset = dynamic_cast<AssetItem<TID>*>(item.get());
  if (asset == nullptr) throw VornEngine::InvalidCastException("The item is not an asset item of this store.");
  return *asset;
}

}  // namespace

template <StoreID TID>
std::shared_ptr<AssetItem<TID>> StorageItemAccessors<TID>::CreateAssetItem(TID id, Formats::Guid typeGuid,
                                                                             std::string name, std::string ext,
                                                                             ItemPtr parent) {
  auto item = std::make_shared<AssetItem<TID>>();
  item->ID = std::move(id);
  item->SetTypeGuid(typeGuid);
  item->m_name = std::move(name);
  item->Ext = std::move(ext);
  if (parent) parent->AddChild(item);
  return item;
}

template <StoreID TID>
TID StorageItemAccessors<TID>::GetID(const ItemPtr& assetItem) {
  return AssetOf<TID>(assetItem).ID;
}

template <StoreID TID>
void StorageItemAccessors<TID>::SetID(const ItemPtr& assetItem, TID id) {
  AssetOf<TID>(assetItem).ID = std::move(id);
}

template <StoreID TID>
std::optional<std::vector<TID>> StorageItemAccessors<TID>::GetDependencyIDs(const ItemPtr& assetItem) {
  return AssetOf<TID>(assetItem).DependencyIDs;
}

template <StoreID TID>
void StorageItemAccessors<TID>::SetDependencyIDs(const ItemPtr& assetItem, std::optional<std::vector<TID>> ids) {
  AssetOf<TID>(assetItem).DependencyIDs = std::move(ids);
}

template <StoreID TID>
std::optional<std::vector<TID>> StorageItemAccessors<TID>::GetEmbeddedIDs(const ItemPtr& assetItem) {
  return AssetOf<TID>(assetItem).EmbeddedIDs;
}

template <StoreID TID>
void StorageItemAccessors<TID>::SetEmbeddedIDs(const ItemPtr& assetItem, std::optional<std::vector<TID>> ids) {
  AssetOf<TID>(assetItem).EmbeddedIDs = std::move(ids);
}

template class StorageItemAccessors<std::int64_t>;
template class StorageItemAccessors<Formats::Guid>;

}  // namespace Arbelt::QvSL
