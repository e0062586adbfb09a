#pragma once
// Argument checks shared by the operations: they throw before anything changes, naming the argument and the
// element at fault.

#include <vector>

#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

// Null faces throw ArgumentNullException; faces of another mesh ArgumentException. Returns each face's IndexOf.
std::vector<int> CheckFaces(const PolyMesh& mesh, const FaceList& faces, const char* argument);
// Indexes out of range throw ArgumentOutOfRangeException.
void CheckVertices(const PolyMesh& mesh, const std::vector<int>& vertices, const char* argument);
void CheckEdges(const PolyMesh& mesh, const std::vector<Edge>& edges, const char* argument);

}  // namespace Plykit
