#pragma once
// Ear clipping of an ordered vertex loop, kept in its order and not assumed convex.

#include <optional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/plykit/Vertex.h"

namespace Plykit {

// Triangles as indexes into the loop, each winding like the loop; none for fewer than three points or a loop no
// ear can be cut from (degenerate or self-crossing).
std::optional<std::vector<int>> TriangulateLoop(const std::vector<Vertex>& loop, const VornEngine::Vector3& normal);
std::optional<std::vector<int>> TriangulateLoop(const std::vector<VornEngine::Vector3>& loop,
                                                const VornEngine::Vector3& normal);
// The normal of a loop by Newell's method, like (b - a) x (c - a) of its triangles; zero when degenerate.
VornEngine::Vector3 LoopNormal(const std::vector<VornEngine::Vector3>& loop);

}  // namespace Plykit
