#pragma once
// The text package's style sheet (the named styles rich text can open). Data only: texts apply no styles yet.

#include "platform/engine/DataAsset.h"

namespace VornEngine::UI {

class Vesk_StyleSheet : public DataAsset {
 public:
  // Public only for the engine's type factory.
  Vesk_StyleSheet() = default;
};

}  // namespace VornEngine::UI
