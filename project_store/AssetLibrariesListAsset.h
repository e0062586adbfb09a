#pragma once
// The list of the application's asset libraries, as an engine data asset.

#include <cstdint>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "project_store/AssetLibraryListEntry.h"

namespace Arbelt::QvSL {

class AssetLibrariesListAsset : public VornEngine::DataAsset {
 public:
  std::int32_t Identity = 0;
  std::vector<AssetLibraryListEntry> List;
};

}  // namespace Arbelt::QvSL
