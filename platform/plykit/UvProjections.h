#pragma once
// Planar, box and spherical UV projections written into a UV channel. Projected faces become manual so that no
// refresh overwrites them; channels above 0 are written as (u, v, 0, 0).

#include <vector>

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

// Each face gets the planar projection of its vertices along its own normal (no fitting).
void ProjectPlanarPerFace(PolyMesh& mesh, const FaceList& faces, int channel);
// Each face along the signed axis nearest its normal (largest |component|; ties X, then Y, then Z), in that axis's
// planar frame (no fitting).
void ProjectBox(PolyMesh& mesh, const FaceList& faces, int channel);
// With d = position - the centre of the vertices' bounding box: u = 0.5 + atan2(d.x, d.z) / 2pi,
// v = 0.5 + asin(d.y / |d|) / pi; d = 0 gives (0.5, 0.5). Every face with a listed vertex becomes manual.
void ProjectSphere(PolyMesh& mesh, const std::vector<int>& vertices, int channel);

}  // namespace Plykit
