#pragma once
// The two seam searches over one vertex array. Both report their progress (0 to 100) per vertex and give up, with
// no result, as soon as a stop is requested.

#include <atomic>
#include <optional>
#include <stop_token>
#include <vector>

#include "platform/engine/Vector3.h"
#include "tools/sculpting/ModelData.h"

namespace Carvix::SeamSearch {

// Vertices at exactly one position (float equality): for each vertex, in index order, a pair with every earlier
// vertex at its position, the later index first, the earlier ones in the order they were met.
std::optional<std::vector<SeamPair>> Exact(const std::vector<VornEngine::Vector3>& vertices, std::stop_token stop,
                                           std::atomic<float>& progress);
// Every ordered pair of distinct vertices closer than a squared distance of 1e-10. Quadratic.
std::optional<std::vector<SeamPair>> Distance(const std::vector<VornEngine::Vector3>& vertices, std::stop_token stop,
                                              std::atomic<float>& progress);

}  // namespace Carvix::SeamSearch
