#pragma once
// Whether a renderer casts shadows. Stored only: no shadows are drawn.

namespace VornEngine {

enum class ShadowCastingMode {
  Off = 0,
  On = 1,
  TwoSided = 2,
  ShadowsOnly = 3,
};

}  // namespace VornEngine
