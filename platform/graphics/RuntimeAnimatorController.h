#pragma once
// An animator's controller asset, kept as a named asset with no state: nothing animates here. Saved files keep its
// name.

#include "platform/engine/DataAsset.h"

namespace VornEngine {

class RuntimeAnimatorController : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes controllers with
  // DataAsset::Create<RuntimeAnimatorController>().
  RuntimeAnimatorController() = default;
};

}  // namespace VornEngine
