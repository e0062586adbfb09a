#pragma once
// What an overlay following moves rewrites: the faces at vertices whose positions differ from those it last read.

#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/plykit/VertexFaces.h"

namespace Arbelt::PlykitIntegration {

// Each face `table` gives a vertex whose position differs bit for bit from `read` (of the same size), once, in the
// order found; `read` takes the positions. A pass over the positions and the faces found.
std::vector<int> FacesAtMovedVertices(const std::vector<VornEngine::Vector3>& positions,
                                      std::vector<VornEngine::Vector3>& read, const Plykit::VertexFaces& table,
                                      std::size_t faceCount);

}  // namespace Arbelt::PlykitIntegration
