#pragma once
// Plain text held by the store as an asset.

#include <optional>
#include <string>

#include "platform/engine/DataAsset.h"

namespace Arbelt::QvSL {

class RuntimeTextAsset : public VornEngine::DataAsset {
 public:
  std::optional<std::string> Ext = ".txt";
  std::optional<std::string> Text;
};

}  // namespace Arbelt::QvSL
