#pragma once
// Laplacian smoothing: each vertex inside the region moves part of the way (at most 0.15) towards the average of
// its neighbours through the triangles. One call is one iteration; neighbours are read from the input only. Any
// thread: no state is kept between calls; the worker's progress value is set for 20,000 vertices or more.

#include <optional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "tools/sculpting/SculptingAttributes.h"

namespace Carvix::LaplacianFilterSmoothing {

// The neighbours of one vertex, each once, in the order they were first met.
struct VertConnections {
  std::vector<int> Connection;
  void Connect(int to);
};

// By vertex index; an entry only for vertices that some triangle uses.
using Network = std::vector<std::optional<VertConnections>>;

Network ReturnConnections(const std::vector<int>& triangles);

// A new array of the input's length. A vertex without neighbours keeps its position.
std::vector<VornEngine::Vector3> LaplacianFilter(const Network& network,
                                                 const std::vector<VornEngine::Vector3>& origin, float intensity,
                                                 const SculptingAttributes& atr);
std::vector<VornEngine::Vector3> LaplacianFilter(const std::vector<VornEngine::Vector3>& vertices,
                                                 const std::vector<int>& triangles, float intensity);
std::vector<VornEngine::Vector3> LaplacianFilter(const std::vector<VornEngine::Vector3>& vertices,
                                                 const std::vector<int>& triangles, float intensity,
                                                 const SculptingAttributes& atr);

}  // namespace Carvix::LaplacianFilterSmoothing
