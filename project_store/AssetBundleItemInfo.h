#pragma once
// One entry of an asset bundle used as a library.

#include <cstdint>
#include <optional>
#include <string>

namespace Arbelt::QvSL {

class AssetBundleItemInfo {
 public:
  std::optional<std::string> Path;
  std::int32_t Id = 0;
  std::int32_t ParentId = 0;
};

}  // namespace Arbelt::QvSL
