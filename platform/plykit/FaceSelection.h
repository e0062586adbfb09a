#pragma once
// Growing and walking face selections across geometric edges.

#include <vector>

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

// ---- Growing ----
// The outside faces sharing a geometric edge with a given face whose normal differs from that face's by less than
// `maxAngle` degrees (-1: any), in face order. The given faces are not included.
FaceList GrowFaces(const PolyMesh& mesh, const FaceList& faces, float maxAngle = -1);
// Grows until nothing is added; the given faces included, all in face order.
FaceList FloodFaces(const PolyMesh& mesh, const FaceList& faces, float maxAngle = -1);
// The given faces with an edge on a border or to a face outside them, in the given order.
FaceList PerimeterFaces(const PolyMesh& mesh, const FaceList& faces);

// ---- Strips of quads ----
// Each given quad with the strip through it, both ways, until a face that is not a quad, a border or closure.
// The loop runs along the direction of a given neighbour (through the edge shared with it and the one opposite),
// else through edges 0 and 2; the ring runs across it, else through edges 1 and 3. The union, in walk order.
FaceList FaceLoop(const PolyMesh& mesh, const FaceList& faces);
FaceList FaceRing(const PolyMesh& mesh, const FaceList& faces);

}  // namespace Plykit
