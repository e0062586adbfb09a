#pragma once
// A flat polygon, optionally given depth, built from an outline of points (the point-built shapes' mesh).

#include <span>

#include "platform/engine/Vector3.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

// Replaces the mesh with the outline's polygon. Its normal n is the loop's Newell normal turned so that n.y >= 0.
// A non-zero depth gives a cap on the points, a cap at points + extrude * n and one side quad per edge, all facing
// out of the solid (a negative depth extrudes along -n); zero depth gives one face facing +n. `flipNormals` reverses
// every face. Fresh, automatic, flat faces. Fewer than 3 points, a non-finite value, zero area, an outline that
// crosses or touches itself, or a failed triangulation: false, and the mesh is left as it was.
bool CreateShapeFromPolygon(PolyMesh& mesh, std::span<const VornEngine::Vector3> points, float extrude,
                            bool flipNormals);

}  // namespace Plykit
