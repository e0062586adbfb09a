#pragma once
// Midpoints on edges connected across the faces holding two or more of them, cutting those faces: given an edge
// ring this makes a new edge loop. Unlike the package's own connection, the new edges come back once per face that
// holds them (both halves of a cut), the form the edge editor's selection keeps.

#include <optional>
#include <utility>
#include <vector>

#include "platform/plykit/ActionResult.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

// "Connected {0} Edges" (cut and split faces, halved), or "Unable to connect faces" with the mesh unchanged. Faces
// outside the mask, or holding one listed edge next to a cut face, get the midpoints without being cut. Texture
// groups are cleared, shared groups rebuilt from positions and the engine mesh compiled once.
Plykit::ActionResult ConnectCustomEdges(Plykit::PolyMeshComponent& mesh, const std::vector<Plykit::Edge>& edges,
                                        bool returnFaces, bool returnEdges,
                                        const std::optional<Plykit::FaceList>& faceMask,
                                        std::optional<Plykit::FaceList>& addedFaces,
                                        std::optional<std::vector<Plykit::Edge>>& connectingEdges);
// The added faces and the connecting edges, without a mask.
std::pair<std::optional<Plykit::FaceList>, std::optional<std::vector<Plykit::Edge>>> ConnectCustomEdges(
    Plykit::PolyMeshComponent& mesh, const std::vector<Plykit::Edge>& edges);

}  // namespace Arbelt::PlykitIntegration
