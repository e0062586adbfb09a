#pragma once
// Automatic UVs: a planar projection along the face normal placed by the face's AutoUnwrapRecord. The placement is
// invertible: a record measured from a turned, scaled and moved copy of the projection reproduces that copy.

#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/plykit/AutoUnwrapRecord.h"
#include "platform/plykit/Face.h"

namespace Plykit {

class PolyMesh;

// ---- Projection ----
// One point per listed index, in the frame u = normalize(n x a), v = u x n, a = +Z when |n.y| > 0.999, else +Y;
// a zero normal counts as (0, 0, -1). A face facing -Z maps to u = x, v = y.
std::vector<VornEngine::Vector2> PlanarProject(const std::vector<VornEngine::Vector3>& positions,
                                               const std::vector<int>& indexes, const VornEngine::Vector3& normal);
// The same into `points` (replaced), so a caller projecting face after face reuses one list.
void PlanarProject(const std::vector<VornEngine::Vector3>& positions, const std::vector<int>& indexes,
                   const VornEngine::Vector3& normal, std::vector<VornEngine::Vector2>& points);
// Fill, swap and flips, scale and clockwise rotation about the box centre, anchor, then minus the offset. A
// non-finite scale, offset or rotation counts as its default, so the result is always finite for finite points.
void PlaceProjection(std::vector<VornEngine::Vector2>& points, const AutoUnwrapRecord& record);
// The new UVs (vertex, uv) of the automatic faces among these; a face of texture group > 0 brings every automatic
// face of its group, projected as one piece with the record of the group's first face. `faceNormals`, when given,
// holds the listed faces' normals over the mesh's own positions (FaceNormal), which a face projected alone in
// local space then takes instead of computing it again.
std::vector<std::pair<int, VornEngine::Vector2>> ProjectAutomaticFaces(
    const PolyMesh& mesh, const std::vector<const Face*>& faces,
    const std::vector<VornEngine::Vector3>* faceNormals = nullptr);
// The same written straight into `uvs` (one per vertex, the mesh's own UVs allowed: the projection reads positions
// and faces only), face after face as the list gives them.
void ProjectAutomaticFacesInto(const PolyMesh& mesh, const std::vector<const Face*>& faces,
                               const std::vector<VornEngine::Vector3>* faceNormals,
                               std::vector<VornEngine::Vector2>& uvs);

// ---- UV utilities ----
// Minimum to 0; when the larger extent exceeds 1, a uniform scale makes it 1 (zero extents count 0.0001).
void FitUVs(std::vector<VornEngine::Vector2>& points);
// The vertices leave their texture-share groups.
void SplitUVs(PolyMesh& mesh, const std::vector<int>& vertices);
// Listed vertices whose UVs lie within `distance` of a seed (listed order, inclusive) take their mean UV and one
// new texture-share group.
void SewUVs(PolyMesh& mesh, const std::vector<int>& vertices, float distance);

}  // namespace Plykit
