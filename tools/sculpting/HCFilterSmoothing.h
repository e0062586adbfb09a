#pragma once
// HC smoothing: each vertex inside the region moves to the average of its neighbours and is pushed back by the HC
// correction (alpha 0.8, beta 0.94). Neighbours are found by comparing positions approximately, so that copies of
// a vertex split at a seam count as one and share their neighbours. Quadratic in the vertex count by design (the
// whole-mesh form is kept to small meshes). Any thread: no state is kept between calls; the worker's progress value
// is set for 20,000 vertices or more.

#include <vector>

#include "platform/engine/Vector3.h"
#include "tools/sculpting/SculptingAttributes.h"

namespace Carvix::HCFilterSmoothing {

// New arrays of the input's length. A vertex without neighbours keeps its position.
std::vector<VornEngine::Vector3> HCFilter(const std::vector<VornEngine::Vector3>& inVerts,
                                          const std::vector<int>& inTris, float intensity);
std::vector<VornEngine::Vector3> HCFilter(const std::vector<VornEngine::Vector3>& inVerts,
                                          const std::vector<int>& inTris, const SculptingAttributes& atr,
                                          float intensity);

// The averaging step: outside the region a vertex keeps its position; inside it takes the average of its
// neighbours, or zero without any.
std::vector<VornEngine::Vector3> GetWeightedVertices(const std::vector<VornEngine::Vector3>& sv,
                                                     const std::vector<int>& t, const SculptingAttributes& atr);
// The distinct neighbour positions of every vertex (inside the region) at the position, and their indexes.
std::vector<VornEngine::Vector3> FindAdjVerts(const std::vector<VornEngine::Vector3>& v, const std::vector<int>& t,
                                              const VornEngine::Vector3& vertex, const SculptingAttributes& atr);
std::vector<int> FindAdjTris(const std::vector<VornEngine::Vector3>& v, const std::vector<int>& t,
                             const VornEngine::Vector3& vertex, const SculptingAttributes& atr);
// The list holds a position approximately equal to v.
bool DVertExist(const std::vector<VornEngine::Vector3>& list, const VornEngine::Vector3& v);

}  // namespace Carvix::HCFilterSmoothing
