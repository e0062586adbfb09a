#pragma once
// Bevels edges of one mesh: every edge is slid into its two faces, then each is bridged by a new quad, the faces
// around its ends have their corners split, and the holes left where the bridges do not meet (three or more
// bevelled edges at a corner) are capped. A closed mesh stays closed. The mesh is left compiled as triangles; the
// caller refreshes it.

#include <optional>
#include <vector>

#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/WingedEdge.h"

namespace Arbelt::PlykitIntegration {

// The winged edges of every face the bevel made, one per edge of each: the bridges, the faces around the edges'
// ends that were rebuilt with those corners split, and the caps. The faces the edges were slid into keep their
// place in the mesh and are not among them. Where the bridges at a corner meet, nothing there is rebuilt or capped:
// bevelling a whole face outline of a cube answers the four bridges' edges alone. None when nothing was bevelled
// (an amount the touching edges leave no room for, or only open border edges). ArgumentNullException for a missing
// mesh.
std::optional<Plykit::WingedEdgeList> BevelEdgesCustom(Plykit::PolyMeshComponent* mesh,
                                                       const std::vector<Plykit::Edge>& edges, float amount);
// The same bevel, answering the bridge faces made along the edges.
std::optional<Plykit::FaceList> BevelEdgesCustomFace(Plykit::PolyMeshComponent* mesh,
                                                     const std::vector<Plykit::Edge>& edges, float amount);

}  // namespace Arbelt::PlykitIntegration
