/*
 * Replaces the whole set of layer distances in one call, capping the list at the array's size
 * before copying.
 */
#include "platform/graphics/LayerDistances.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace VornEngine {

void LayerDistances::Set(const std::vector<float>& distances, std::string_view owner) {
  if (distances.size() > m_distances.size())
    Debug::LogWarningFormat("{}: {} layer distances were given; only {} layers have one, the rest are ignored.", owner,
                            distances.size(), m_distances.size());
  const std::size_t kept = std::min(distances.size(), m_distances.size());
  // Cleared before the copy, so a list of 3 values leaves layers 3 to 31 at 0 rather than at their
  // earlier distances.
  m_distances.fill(0);
  std::copy_n(distances.begin(), kept, m_distances.begin());
}

}  // namespace VornEngine
