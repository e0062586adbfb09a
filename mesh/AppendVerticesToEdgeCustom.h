#pragma once
// Evenly spaced new vertices on edges, every face holding one of them rebuilt around them. Unlike the package's own
// edge subdivision, the new edges come back once per face that holds them (coincident copies included), the form the
// edge editor's selection keeps.

#include <optional>
#include <vector>

#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMesh.h"

namespace Arbelt::PlykitIntegration {

// ArgumentNullException for a missing mesh ("mesh") or edge list ("edges"); a count outside 1..512 is logged as an
// error and changes nothing (none). A rebuilt face whose outline cannot be triangulated keeps its old form and
// vertices, with an error naming it. The mesh is neither compiled nor refreshed.
std::optional<std::vector<Plykit::Edge>> AppendVerticesToEdgeCustom(Plykit::PolyMesh* mesh,
                                                                    const std::vector<Plykit::Edge>* edges, int count);

}  // namespace Arbelt::PlykitIntegration
