#pragma once
// The phone's editors of two- and three-float vectors, on the four-float base (an expander whose state is kept per
// property). A component the type lacks reads as NaN and writing it returns the value unchanged.

#include <limits>

#include "inspector/FourFloatEditor.h"
#include "inspector/Vector3EditorAxes.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::DaRevadi {

class MobileVector2Editor : public FourFloatEditor<VornEngine::Vector2> {
 protected:
  using V = VornEngine::Vector2;
  V SetX(const V& v, float x) const override { return {x, v.y}; }
  V SetY(const V& v, float y) const override { return {v.x, y}; }
  V SetZ(const V& v, float) const override { return v; }
  V SetW(const V& v, float) const override { return v; }
  float GetX(const V& v) const override { return v.x; }
  float GetY(const V& v) const override { return v.y; }
  float GetZ(const V&) const override { return std::numeric_limits<float>::quiet_NaN(); }
  float GetW(const V&) const override { return std::numeric_limits<float>::quiet_NaN(); }
};

// IVector3Editor through its x, y and z fields; a w field the template has is left alone.
class MobileVector3Editor : public Vector3EditorAxes<FourFloatEditor<VornEngine::Vector3>> {
 protected:
  using V = VornEngine::Vector3;
  V SetX(const V& v, float x) const override { return {x, v.y, v.z}; }
  V SetY(const V& v, float y) const override { return {v.x, y, v.z}; }
  V SetZ(const V& v, float z) const override { return {v.x, v.y, z}; }
  V SetW(const V& v, float) const override { return v; }
  float GetX(const V& v) const override { return v.x; }
  float GetY(const V& v) const override { return v.y; }
  float GetZ(const V& v) const override { return v.z; }
  float GetW(const V&) const override { return std::numeric_limits<float>::quiet_NaN(); }
};

}  // namespace Arbelt::DaRevadi
