#pragma once
// The colour space a render target declares. Stored and reported only: nothing converts colour.

namespace VornEngine {

enum class RenderTextureReadWrite {
  Default = 0,
  Linear = 1,
  sRGB = 2,
};

}  // namespace VornEngine
