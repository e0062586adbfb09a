#pragma once
// A mixer that sound sources play through, kept as a named asset with no state: nothing is heard. Saved files keep its
// name.

#include "platform/engine/DataAsset.h"

namespace VornEngine {

class AudioMixer : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes mixers with DataAsset::Create<AudioMixer>().
  AudioMixer() = default;
};

}  // namespace VornEngine
