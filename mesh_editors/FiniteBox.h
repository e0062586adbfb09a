#pragma once
// The box of the finite points added, as an engine mesh works out its bounds (non-finite ones are left out, an
// empty box at the origin without any): what an overlay rewriting some of its vertices sets as its bounds.

#include <cmath>

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::PlykitIntegration {

class FiniteBox {
 public:
  void Add(const VornEngine::Vector3& p) {
    if (!Finite(p)) return;
    m_min = m_any ? VornEngine::Vector3::Min(m_min, p) : p;
    m_max = m_any ? VornEngine::Vector3::Max(m_max, p) : p;
    m_any = true;
  }
  // One of the points added moved from `from` to `to`: the box grows by `to`, or false when only a new measure
  // can tell the box (`from` lay on a side that the move leaves inward or for a non-finite place).
  bool Move(const VornEngine::Vector3& from, const VornEngine::Vector3& to) {
    if (m_any && Finite(from)) {
      const bool stays = Finite(to);
      for (int axis = 0; axis < 3; ++axis) {
        if (from[axis] == m_min[axis] && !(stays && to[axis] <= from[axis])) return false;
        if (from[axis] == m_max[axis] && !(stays && to[axis] >= from[axis])) return false;
      }
    }
    Add(to);
    return true;
  }
  VornEngine::Bounds Bounds() const {
    VornEngine::Bounds bounds;
    if (m_any) bounds.SetMinMax(m_min, m_max);
    return bounds;
  }

 private:
  static bool Finite(const VornEngine::Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
  }

  bool m_any = false;
  VornEngine::Vector3 m_min, m_max;
};

}  // namespace Arbelt::PlykitIntegration
