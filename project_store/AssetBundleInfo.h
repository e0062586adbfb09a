#pragma once
// The description of an asset bundle used as a library.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project_store/AssetBundleItemInfo.h"

namespace Arbelt::QvSL {

class AssetBundleInfo {
 public:
  std::optional<std::string> UniqueName;
  std::int32_t Ordinal = 0;
  std::optional<std::vector<std::shared_ptr<AssetBundleItemInfo>>> AssetBundleItems;
  // The identifier counter of the bundle's entries.
  std::int32_t Identifier = 4;
};

}  // namespace Arbelt::QvSL
