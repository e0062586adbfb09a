#pragma once
// A face rebuilt over vertex records of its own, waiting to be appended to a mesh.

#include <memory>
#include <vector>

#include "platform/plykit/Face.h"
#include "platform/plykit/Vertex.h"

namespace Plykit {

struct RebuildRecord {
  // The face's corners; the face's indexes count from 0 within them.
  std::vector<Vertex> vertices;
  std::shared_ptr<Face> face;
  // Where the vertices start in the mesh once appended; -1 before.
  int offset = -1;
  // Positions in `vertices` of the vertices made by the cut (midpoints, centres), as opposed to copied corners.
  std::vector<int> newVertexPositions;
};

}  // namespace Plykit
