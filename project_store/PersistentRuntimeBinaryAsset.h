#pragma once
// The record of a binary asset of the store: name and hide flags, `Data` and `Ext`.

#include <cstdint>
#include <optional>
#include <vector>

#include "project_store/PersistentRuntimeFileAsset.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class PersistentRuntimeBinaryAsset
    : public PersistentRuntimeFileAsset<PersistentRuntimeBinaryAsset<TID>, RuntimeBinaryAsset, TID> {
 public:
  std::optional<std::vector<std::uint8_t>> Data;

  template <class Holder>
  static auto& Content(Holder& holder) {
    return holder.Data;
  }
};

}  // namespace Arbelt::QvSL
