/*
 * Converts asset items between the form with one typed identifier and the legacy form, which has
 * separate fields for an integer and a Guid. The two Convert methods pick the conversion from the
 * item they get, and the TID of FromAssetItem or ToAssetItem decides which identifier and
 * dependency fields are used.
 */
#include "project_store/LegacyAssetItem.h"

#include <type_traits>

#include "platform/engine/Exceptions.h"

namespace Arbelt::QvSL {

template <StoreID TID>
std::shared_ptr<LegacyAssetItem> LegacyAssetItem::FromAssetItem(const AssetItem<TID>& source) {
  auto item = CreateAssetItem<LegacyAssetItem>(source);
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    item->m_itemID = source.ID;
    item->Dependencies = source.DependencyIDs;
  } else {
    item->m_ItemGUID = source.ID;
    item->DependenciesGuids = source.DependencyIDs;
  }
  item->Parts = source.Parts();
  return item;
}

template <StoreID TID>
std::shared_ptr<AssetItem<TID>> LegacyAssetItem::ToAssetItem(const LegacyAssetItem& source) {
  auto item = CreateAssetItem<AssetItem<TID>>(source);
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    item->ID = source.m_itemID;
    item->DependencyIDs = source.Dependencies;
  } else {
    item->ID = source.m_ItemGUID;
    item->DependencyIDs = source.DependenciesGuids;
  }
  if (source.Parts) item->SetParts(source.Parts);
  return item;
}

template std::shared_ptr<LegacyAssetItem> LegacyAssetItem::FromAssetItem(const AssetItem<std::int64_t>&);
template std::shared_ptr<LegacyAssetItem> LegacyAssetItem::FromAssetItem(const AssetItem<Formats::Guid>&);
template std::shared_ptr<AssetItem<std::int64_t>> LegacyAssetItem::ToAssetItem(const LegacyAssetItem&);
template std::shared_ptr<AssetItem<Formats::Guid>> LegacyAssetItem::ToAssetItem(const LegacyAssetItem&);

// A legacy item comes back as the same object, so changes to the result reach it, while the other
// two forms give a new one. An ImportItem matches the integer cast through its base class.
std::shared_ptr<LegacyAssetItem> LegacyAssetItem::ConvertToLegacyAssetItem(const std::shared_ptr<ProjectItem>& item) {
  if (!item) throw VornEngine::ArgumentNullException("Value cannot be null.", "item");
  if (auto legacy = std::dynamic_pointer_cast<LegacyAssetItem>(item)) return legacy;
  if (auto asset = std::dynamic_pointer_cast<AssetItem<std::int64_t>>(item)) return FromAssetItem(*asset);
  if (auto asset = std::dynamic_pointer_cast<AssetItem<Formats::Guid>>(item)) return FromAssetItem(*asset);
  throw VornEngine::InvalidCastException("The item '" + item->ToString() + "' is not an asset item.");
}

// Null and items that are not legacy ones are returned as they came, without an exception.
std::shared_ptr<ProjectItem> LegacyAssetItem::ConvertToGenericAssetItem(const std::shared_ptr<ProjectItem>& item) {
  auto legacy = std::dynamic_pointer_cast<LegacyAssetItem>(item);
  if (!legacy) return item;
  // A nonzero m_itemID decides even if m_ItemGUID is set too: 42 gives an integer item with ID 42,
  // and 0 gives the Guid form.
  if (legacy->m_itemID != 0) return ToAssetItem<std::int64_t>(*legacy);
  return ToAssetItem<Formats::Guid>(*legacy);
}

}  // namespace Arbelt::QvSL
