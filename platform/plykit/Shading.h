#pragma once
// Vertex normals from smoothing groups and tangents from UV channel 0, as a refresh computes them.

#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace Plykit {

class PolyMesh;

// A flat face (smoothing group <= 0) gives each corner its face normal; a corner of a face in group g > 0 gets
// the normalised sum of the normals of the distinct group-g faces with a corner in its shared group.
std::vector<VornEngine::Vector3> ComputeNormals(const PolyMesh& mesh);
// From uv0 and the normals; w is the sign that makes cross(normal, tangent) * w run along +v, as the engine's
// meshes and shaders take it. Degenerate UVs give some perpendicular, w = +1.
std::vector<VornEngine::Vector4> ComputeTangents(const PolyMesh& mesh, const std::vector<VornEngine::Vector3>& normals);

}  // namespace Plykit
