#pragma once
// The thumbnail of one asset: Preview<> in the untyped form (either identifier scheme), Preview<TID> keyed by an
// identifier of the store's type, as the storage returns it.

#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {

template <class TID = void>
class Preview {
  static_assert(std::same_as<TID, std::int64_t> || std::same_as<TID, Formats::Guid>,
                "A preview's identifier is a 64-bit integer or a Guid");

 public:
  TID ID{};
  std::optional<std::vector<std::uint8_t>> PreviewData;
};

template <>
class Preview<void> {
 public:
  Preview() = default;
  explicit Preview(const Preview<std::int64_t>& typed) : ItemID(typed.ID), PreviewData(typed.PreviewData) {}
  explicit Preview(const Preview<Formats::Guid>& typed) : PreviewData(typed.PreviewData), ItemGUID(typed.ID) {}

  std::int64_t ItemID = 0;
  std::optional<std::vector<std::uint8_t>> PreviewData;
  Formats::Guid ItemGUID;

  // The typed form: ItemID for the 64-bit scheme, ItemGUID for Guids.
  template <class TID>
  Preview<TID> ConvertToGenericPreview() const {
    if constexpr (std::same_as<TID, std::int64_t>) {
      return {ItemID, PreviewData};
    } else {
      return {ItemGUID, PreviewData};
    }
  }
};

}  // namespace Arbelt::QvSL
