#pragma once
// Small meshes the graphics tests draw, normals recalculated.

#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/graphics/Mesh.h"

namespace Tavrin::Testing {

struct TestMeshes {
  static VornEngine::Mesh* Of(const std::vector<VornEngine::Vector3>& vertices, const std::vector<int>& triangles);
  // A unit cube around the origin, each face wound clockwise seen from outside.
  static VornEngine::Mesh* Cube();
  // A unit square in the XZ plane whose front faces down (-Y): an open surface seen from above by its back.
  static VornEngine::Mesh* DownFacingSquare();
};

}  // namespace Tavrin::Testing
