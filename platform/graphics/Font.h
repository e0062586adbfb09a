#pragma once
// A font asset, kept as a named asset with no state: text is drawn from the UI toolkit's own faces. Saved files keep
// its name.

#include "platform/engine/DataAsset.h"

namespace VornEngine {

class Font : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes fonts with DataAsset::Create<Font>().
  Font() = default;
};

}  // namespace VornEngine
