#pragma once
// The texture coordinate channels a texture sheet animates, as flags. Stored only: nothing simulates particles.

namespace VornEngine {

enum class UVChannelFlags {
  UV0 = 1,
  UV1 = 2,
  UV2 = 4,
  UV3 = 8,
};

}  // namespace VornEngine
