#pragma once
// Operations that make, remove, reshape and rewind faces.

#include <memory>
#include <vector>

#include "platform/plykit/ExtrudeMethod.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/Vertex.h"

namespace Plykit {

// ---- Adding and removing ----
// Removes the faces and the vertices no remaining face uses; returns those vertices' old indexes, ascending. The
// last vertices fill the holes (see PolyMesh::RemoveFacesAndUnusedVertices); `moves` says where they went.
std::vector<int> DeleteFaces(PolyMesh& mesh, const FaceList& faces);
std::vector<int> DeleteFaces(PolyMesh& mesh, const FaceList& faces, VertexMoves& moves);
// DeleteFaces of faces an operation found in the mesh itself, unchecked: in a large mesh every look-up to check one
// misses the cache.
std::vector<int> DeleteMeshFaces(PolyMesh& mesh, const std::vector<const Face*>& faces, VertexMoves& moves);
std::vector<int> DeleteFaces(PolyMesh& mesh, const std::vector<int>& faceIndexes);
// Appends each face with its own vertex records (its indexes count from 0 within them); nothing is renumbered.
// The new vertices get groups of their own.
void AppendFaces(PolyMesh& mesh, const FaceList& faces, const std::vector<std::vector<Vertex>>& vertices);
// A fresh face over copies of the vertices, joined to their groups; unordered input is sorted around its centre
// in its best-fit plane. Null for fewer than three distinct positions, collinear points or a failed triangulation.
std::shared_ptr<Face> CreatePolygon(PolyMesh& mesh, const std::vector<int>& vertices, bool unordered = true);

// ---- Reshaping ----
// Moves connected faces as one piece along their normals and appends one side quad per border edge; returns the
// side faces. The given faces keep their objects, indexes and vertices.
FaceList ExtrudeFaces(PolyMesh& mesh, const FaceList& faces, ExtrudeMethod method, float distance);
// Each n-gon becomes n quads around a centre vertex; outside neighbours on a split edge take the midpoint into
// their outline. Returns the quads (the first of each face is the face itself).
FaceList Subdivide(PolyMesh& mesh, const FaceList& faces);
// The first face takes every triangle; the others are removed. Coincident corners inside it become one vertex.
std::shared_ptr<Face> MergeFaces(PolyMesh& mesh, const FaceList& faces);
// One face per triangle: the first keeps its object and index, the rest are appended with copied fields and
// corners of their own. Returns all of them.
FaceList Triangulate(PolyMesh& mesh, const FaceList& faces);
// Turns a quad's diagonal; false for anything else.
bool FlipDiagonal(Face& face);

// ---- Winding and smoothing ----
// Per connected part, one winding across geometric edges: the one most of its faces had (tie: its first face's).
void ConformNormals(PolyMesh& mesh, const FaceList& faces);
// Joins faces across edges whose normals differ by less than `angle` degrees; parts of two or more faces get
// numbers >= 1 that no touching part or outside neighbour uses, single faces 0.
void ApplySmoothingGroups(PolyMesh& mesh, const FaceList& faces, float angle);

}  // namespace Plykit
