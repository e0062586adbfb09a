#pragma once
// The winding checks the element editors use when they make faces.

#include <optional>

#include "platform/plykit/Edge.h"
#include "platform/plykit/WingedEdge.h"

namespace Arbelt::PlykitIntegration::PKSurfaceTopology {

// The opposite face reversed to agree with the edge's face (true), already agreeing (empty), or no edge or no
// opposite face (false).
std::optional<bool> ConformOppositeNormal(Plykit::WingedEdge* wing);
// The edge's shared-vertex form, oriented as the edge runs in its face's first triangle holding it; the empty edge
// when no triangle holds it.
Plykit::Edge GetCommonEdgeInWindingOrder(const Plykit::WingedEdge& wing);

}  // namespace Arbelt::PlykitIntegration::PKSurfaceTopology
