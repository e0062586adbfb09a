#pragma once
// An asset entry of the current form: AssetItem<> is the base of every such entry and holds nothing itself;
// AssetItem<TID> is the entry of a store whose identifiers are TIDs (64-bit integers or Guids).

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/formats/Guid.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvSL {

template <class TID = void>
class AssetItem;

template <>
class AssetItem<void> : public ProjectItem {};

template <class TID>
class AssetItem : public AssetItem<> {
 public:
  AssetItem() = default;
  // The arrays are kept as given, not copied.
  AssetItem(Formats::Guid typeGuid, TID id, std::optional<std::vector<TID>> dependencyIDs,
            std::optional<std::vector<TID>> embeddedIDs, std::optional<std::vector<std::int32_t>> assetLibraryIDs)
      : m_typeGuid(typeGuid),
        ID(std::move(id)),
        DependencyIDs(std::move(dependencyIDs)),
        EmbeddedIDs(std::move(embeddedIDs)),
        AssetLibraryIDs(std::move(assetLibraryIDs)) {}

  Formats::Guid m_typeGuid;
  TID ID{};
  std::optional<std::vector<TID>> DependencyIDs;
  std::optional<std::vector<TID>> EmbeddedIDs;
  // -1: the asset has no custom data.
  std::int64_t m_customDataOffset = -1;
  std::optional<std::vector<std::int32_t>> AssetLibraryIDs;
  // The thumbnail bytes; saved apart as a preview record, not with the item.
  std::optional<std::vector<std::uint8_t>> m_preview;
};

}  // namespace Arbelt::QvSL
