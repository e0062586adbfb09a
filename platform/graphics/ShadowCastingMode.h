#pragma once
// Whether a renderer casts shadows into a directional light's map, and whether it is drawn.

namespace VornEngine {

enum class ShadowCastingMode {
  Off = 0,
  On = 1,           // with its material's culling
  TwoSided = 2,     // both faces
  ShadowsOnly = 3,  // casts, and cameras never draw it
};

}  // namespace VornEngine
