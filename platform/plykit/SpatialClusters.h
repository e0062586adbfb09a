#pragma once
// Greedy clustering of points through a spatial hash, shared by welding and UV sewing.

#include <cstddef>
#include <vector>

#include "platform/engine/Vector3.h"

namespace Plykit {

// Points in order seed clusters: each point not yet taken gathers every point not yet taken within `radius` of it
// (inclusive, so 0 joins exact coincidences). Returns the clusters of two or more points, seed first, in seed order.
std::vector<std::vector<size_t>> ClusterPoints(const std::vector<VornEngine::Vector3>& points, float radius);

}  // namespace Plykit
