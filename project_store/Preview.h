#pragma once
// The thumbnail of one asset: Preview<> in the untyped form (either identifier scheme), Preview<TID> keyed by an
// identifier of the store's type, as the storage returns it.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/formats/Guid.h"

namespace Arbelt::QvSL {

template <class TID = void>
class Preview;

template <>
class Preview<void> {
 public:
  std::int64_t ItemID = 0;
  std::optional<std::vector<std::uint8_t>> PreviewData;
  Formats::Guid ItemGUID;
};

template <class TID>
class Preview {
 public:
  TID ID{};
  std::optional<std::vector<std::uint8_t>> PreviewData;
};

}  // namespace Arbelt::QvSL
