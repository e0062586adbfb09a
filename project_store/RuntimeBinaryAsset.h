#pragma once
// Plain bytes held by the store as an asset.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace Arbelt::QvSL {

class RuntimeBinaryAsset : public VornEngine::DataAsset {
 public:
  std::optional<std::string> Ext = ".bin";
  std::optional<std::vector<std::uint8_t>> Data;
};

}  // namespace Arbelt::QvSL
