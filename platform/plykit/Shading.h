#pragma once
// Vertex normals from smoothing groups and tangents from UV channel 0, as a refresh computes them.

#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace Plykit {

class FaceLayout;
class PolyMesh;
class VertexFaces;
class VertexSet;

// Each face's normal, as FaceNormal gives it, in face order (what ComputeNormals and UpdateNormals start from).
void ComputeFaceNormals(const PolyMesh& mesh, std::vector<VornEngine::Vector3>& faceNormals);
// A flat face (smoothing group <= 0) gives each corner its face normal; a corner of a face in group g > 0 gets
// the normalised sum of the normals of the distinct group-g faces with a corner in its shared group.
// `faceNormals` is what ComputeFaceNormals gives for the mesh.
std::vector<VornEngine::Vector3> ComputeNormals(const PolyMesh& mesh,
                                                const std::vector<VornEngine::Vector3>& faceNormals);
// From uv0 and the normals; w is the sign that makes cross(normal, tangent) * w run along +v, as the engine's
// meshes and shaders take it. Degenerate UVs give some perpendicular, w = +1.
std::vector<VornEngine::Vector4> ComputeTangents(const PolyMesh& mesh, const std::vector<VornEngine::Vector3>& normals);

// ---- Partial refresh: the same values bit for bit, computed only where something changed ----
// After the corners of the `moved` faces moved (in any order; `table` and `layout` read from the mesh's faces): their
// face normals and every vertex normal they reach through shared and smoothing groups, as ComputeNormals gives
// them. Appends the vertices written to `written`, each once; `seen` and `groups` are scratch (cleared first, left
// holding the vertices written and the shared groups summed again).
void UpdateNormals(const PolyMesh& mesh, const VertexFaces& table, const FaceLayout& layout, const VertexSet& moved,
                   std::vector<VornEngine::Vector3>& faceNormals, std::vector<VornEngine::Vector3>& normals,
                   std::vector<int>& written, VertexSet& seen, VertexSet& groups);
// The tangents of the vertices (each once), as ComputeTangents gives them.
void UpdateTangents(const PolyMesh& mesh, const VertexFaces& table, const FaceLayout& layout,
                    const std::vector<int>& vertices, const std::vector<VornEngine::Vector3>& normals,
                    std::vector<VornEngine::Vector4>& tangents);

}  // namespace Plykit
