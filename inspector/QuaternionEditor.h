#pragma once
// A rotation as its raw components x, y, z, w (no angles).

#include "inspector/FourFloatEditor.h"
#include "platform/engine/Quaternion.h"

namespace Arbelt::DaRevadi {

class QuaternionEditor : public FourFloatEditor<VornEngine::Quaternion> {
 protected:
  using Q = VornEngine::Quaternion;
  Q SetX(const Q& q, float x) const override { return Q{x, q.y, q.z, q.w}; }
  Q SetY(const Q& q, float y) const override { return Q{q.x, y, q.z, q.w}; }
  Q SetZ(const Q& q, float z) const override { return Q{q.x, q.y, z, q.w}; }
  Q SetW(const Q& q, float w) const override { return Q{q.x, q.y, q.z, w}; }
  float GetX(const Q& q) const override { return q.x; }
  float GetY(const Q& q) const override { return q.y; }
  float GetZ(const Q& q) const override { return q.z; }
  float GetW(const Q& q) const override { return q.w; }
};

}  // namespace Arbelt::DaRevadi
