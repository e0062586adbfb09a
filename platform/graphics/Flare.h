#pragma once
// A lens flare asset, kept as a named asset with no state: nothing draws flares. Saved files keep its name.

#include "platform/engine/DataAsset.h"

namespace VornEngine {

class Flare : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes flares with DataAsset::Create<Flare>().
  Flare() = default;
};

}  // namespace VornEngine
