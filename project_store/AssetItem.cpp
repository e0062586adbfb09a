#include "project_store/AssetItem.h"

#include <type_traits>

namespace Arbelt::QvSL {

template <class TID>
std::int64_t AssetItem<TID>::ItemID() const {
  if constexpr (std::is_same_v<TID, std::int64_t>) return ID;
  return 0;
}

template <class TID>
void AssetItem<TID>::SetItemID(std::int64_t id) {
  if constexpr (std::is_same_v<TID, std::int64_t>) ID = id;
}

template <class TID>
Formats::Guid AssetItem<TID>::ItemGUID() const {
  if constexpr (std::is_same_v<TID, Formats::Guid>) return ID;
  return {};
}

template <class TID>
void AssetItem<TID>::SetItemGUID(Formats::Guid id) {
  if constexpr (std::is_same_v<TID, Formats::Guid>) ID = id;
}

template <class TID>
AssetItem<>::PartList AssetItem<TID>::Parts() const {
  if (!EmbeddedIDs) return std::nullopt;
  std::vector<std::shared_ptr<PrefabPart>> parts;
  for (const TID& id : *EmbeddedIDs) {
    auto part = std::make_shared<PrefabPart>();
    if constexpr (std::is_same_v<TID, std::int64_t>) {
      part->PartID = id;
    } else {
      part->PartGUID = id;
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

template <class TID>
void AssetItem<TID>::SetParts(const PartList& parts) {
  if (!parts) {
    EmbeddedIDs.reset();
    return;
  }
  std::vector<TID> ids;
  for (const auto& part : *parts) {
    if constexpr (std::is_same_v<TID, std::int64_t>) {
      ids.push_back(part->PartID);
    } else {
      ids.push_back(part->PartGUID);
    }
  }
  EmbeddedIDs = std::move(ids);
}

namespace {

// The dependency ids as the asked-for kind: a copy when it is the item's own kind, else null.
template <class Want, class TID>
std::optional<std::vector<Want>> IdsAs(const std::optional<std::vector<TID>>& ids) {
  if constexpr (std::is_same_v<Want, TID>) return ids;
  return std::nullopt;
}

// Stores a copy when the given kind is the item's own; writes of the other kind are ignored.
template <class Given, class TID>
void AssignIds(std::optional<std::vector<TID>>& target, const std::optional<std::vector<Given>>& ids) {
  if constexpr (std::is_same_v<Given, TID>) target = ids;
}

}  // namespace

template <class TID>
std::optional<std::vector<std::int64_t>> AssetItem<TID>::Dependencies() const {
  return IdsAs<std::int64_t>(DependencyIDs);
}

template <class TID>
void AssetItem<TID>::SetDependencies(const std::optional<std::vector<std::int64_t>>& ids) {
  AssignIds(DependencyIDs, ids);
}

template <class TID>
std::optional<std::vector<Formats::Guid>> AssetItem<TID>::DependenciesGuids() const {
  return IdsAs<Formats::Guid>(DependencyIDs);
}

template <class TID>
void AssetItem<TID>::SetDependenciesGuids(const std::optional<std::vector<Formats::Guid>>& ids) {
  AssignIds(DependencyIDs, ids);
}

template <class TID>
std::shared_ptr<QvSL::Preview<>> AssetItem<TID>::Preview() const {
  auto preview = std::make_shared<QvSL::Preview<>>();
  preview->ItemID = ItemID();
  preview->ItemGUID = ItemGUID();
  preview->PreviewData = m_preview;
  return preview;
}

template <class TID>
void AssetItem<TID>::SetPreview(const std::shared_ptr<QvSL::Preview<>>& preview) {
  SetPreview(preview ? preview->PreviewData : std::nullopt);
}

template <class TID>
void AssetItem<TID>::SetPreview(Bytes bytes) {
  if (bytes == m_preview) return;
  m_preview = std::move(bytes);
  RaisePreviewDataChanged();
}

template class AssetItem<std::int64_t>;
template class AssetItem<Formats::Guid>;

}  // namespace Arbelt::QvSL
