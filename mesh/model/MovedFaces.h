#pragma once
// What an overlay following moves rewrites: the vertices, and the faces at vertices, whose positions differ from
// those it last read.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/VertexFaces.h"
#include "platform/plykit/VertexSet.h"

namespace Arbelt::PlykitIntegration {

// Calls `moved(v, from)` for each vertex whose position differs bit for bit from `read` (of the mesh's vertex
// count), ascending, `from` being what `read` held, which then takes the position. Only the vertices the mesh
// moved since its move count `moves` are compared when it still keeps them (a drag frame on a large mesh would
// otherwise read every position twice over), else every vertex; `moves` takes the mesh's count.
template <class Moved>
void ForEachMovedVertex(const Plykit::PolyMesh& mesh, std::uint64_t& moves, std::vector<VornEngine::Vector3>& read,
                        Moved&& moved) {
  const std::vector<VornEngine::Vector3>& positions = mesh.Positions();
  auto compare = [&](std::size_t v) {
    if (std::memcmp(&positions[v], &read[v], sizeof(VornEngine::Vector3)) == 0) return;
    const VornEngine::Vector3 from = read[v];
    read[v] = positions[v];
    moved(static_cast<int>(v), from);
  };
  std::span<const int> since;
  if (mesh.MovedSince(moves, since)) {
    // Each once and ascending: a drag moves vertices in the order of their groups, spread over the mesh.
    Plykit::VertexSet candidates;
    for (int v : since)
      if (static_cast<std::size_t>(v) < read.size()) candidates.Add(v);
    for (int v : candidates.Ascending()) compare(static_cast<std::size_t>(v));
  } else {
    for (std::size_t v = 0; v < positions.size(); ++v) compare(v);
  }
  moves = mesh.MoveCount();
}

// Each face `table` gives a moved vertex (as ForEachMovedVertex finds them), once, ascending.
std::vector<int> FacesAtMovedVertices(const Plykit::PolyMesh& mesh, std::uint64_t& moves,
                                      std::vector<VornEngine::Vector3>& read, const Plykit::VertexFaces& table);

}  // namespace Arbelt::PlykitIntegration
