#pragma once
// Handed to the Filtering listeners of a scene window's selection with the collider hits of a tap, nearest first;
// a listener may drop or reorder hits and the pick goes on with what is left.

#include <utility>
#include <vector>

#include "platform/physics/RaycastHit.h"

namespace Arbelt::QvCommon {

class RuntimeSelectionFilteringArgs {
 public:
  explicit RuntimeSelectionFilteringArgs(std::vector<VornEngine::RaycastHit> hits) : m_hits(std::move(hits)) {}

  std::vector<VornEngine::RaycastHit>& Hits() { return m_hits; }
  const std::vector<VornEngine::RaycastHit>& Hits() const { return m_hits; }
  void SetHits(std::vector<VornEngine::RaycastHit> hits) { m_hits = std::move(hits); }

 private:
  std::vector<VornEngine::RaycastHit> m_hits;
};

}  // namespace Arbelt::QvCommon
