/*
 * Tells the shared four-field editor how to read and replace each component of a Vector4.
 */
#pragma once
// Four floats x, y, z, w.

#include "inspector/FourFloatEditor.h"
#include "platform/engine/Vector4.h"

namespace Arbelt::DaRevadi {

class Vector4Editor : public FourFloatEditor<VornEngine::Vector4> {
 protected:
  using V = VornEngine::Vector4;
  // Setters return a changed copy and leave v alone: SetZ on (1, 2, 3, 4) with 9 gives (1, 2, 9,
  // 4).
  V SetX(const V& v, float x) const override { return {x, v.y, v.z, v.w}; }
  V SetY(const V& v, float y) const override { return {v.x, y, v.z, v.w}; }
  V SetZ(const V& v, float z) const override { return {v.x, v.y, z, v.w}; }
  V SetW(const V& v, float w) const override { return {v.x, v.y, v.z, w}; }
  float GetX(const V& v) const override { return v.x; }
  float GetY(const V& v) const override { return v.y; }
  float GetZ(const V& v) const override { return v.z; }
  float GetW(const V& v) const override { return v.w; }
};

}  // namespace Arbelt::DaRevadi
