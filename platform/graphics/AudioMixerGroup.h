#pragma once
// A group of a mixer, kept as a named asset with no state: nothing is heard. Saved files keep its name.

#include "platform/engine/DataAsset.h"

namespace VornEngine {

class AudioMixerGroup : public DataAsset {
 public:
  // Public only for the engine's type factory; code makes groups with DataAsset::Create<AudioMixerGroup>().
  AudioMixerGroup() = default;
};

}  // namespace VornEngine
