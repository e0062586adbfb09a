#pragma once
// The record of a text asset of the store: name and hide flags, `Text` and `Ext`.

#include <optional>
#include <string>

#include "project_store/PersistentRuntimeFileAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class PersistentRuntimeTextAsset
    : public PersistentRuntimeFileAsset<PersistentRuntimeTextAsset<TID>, RuntimeTextAsset, TID> {
 public:
  std::optional<std::string> Text;

  template <class Holder>
  static auto& Content(Holder& holder) {
    return holder.Text;
  }
};

}  // namespace Arbelt::QvSL
