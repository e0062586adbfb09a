#pragma once
// Whether a renderer is drawn inside or outside sprite masks. Stored only: nothing masks.

namespace VornEngine {

enum class SpriteMaskInteraction {
  None = 0,
  VisibleInsideMask = 1,
  VisibleOutsideMask = 2,
};

}  // namespace VornEngine
