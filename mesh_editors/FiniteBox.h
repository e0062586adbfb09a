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
    if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) return;
    m_min = m_any ? VornEngine::Vector3::Min(m_min, p) : p;
    m_max = m_any ? VornEngine::Vector3::Max(m_max, p) : p;
    m_any = true;
  }
  VornEngine::Bounds Bounds() const {
    VornEngine::Bounds bounds;
    if (m_any) bounds.SetMinMax(m_min, m_max);
    return bounds;
  }

 private:
  bool m_any = false;
  VornEngine::Vector3 m_min, m_max;
};

}  // namespace Arbelt::PlykitIntegration
