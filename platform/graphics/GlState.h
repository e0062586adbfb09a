#pragma once
// The fixed-function state of one pass in GL terms, from the engine's numbered render state (RenderStateValue.h).

namespace VornEngine {

struct GlState {
  int depthCompare = 4;  // CompareFunction numbers; 0 (off) tests nothing but still writes, as 8 does
  bool depthWrite = true;
  int srcBlend = 1;      // BlendFactor numbers
  int dstBlend = 0;
  int cull = 2;          // CullMode numbers
  float offsetFactor = 0;
  float offsetUnits = 0;
  bool flipFaces = false;  // front faces are counter-clockwise (a mirrored matrix or inverted culling)

  // ---- GL ----
  // Applies every part of the state to the current context.
  void Apply() const;
  // What every draw assumes: clockwise front faces, no dithering, no sRGB conversion, one-pixel lines and points.
  static void ApplyFixed();
};

}  // namespace VornEngine
