#pragma once
// One piece of Mesh::CombineMeshes: a submesh of a mesh, placed by a matrix.

#include "platform/engine/Matrix4x4.h"

namespace VornEngine {

class Mesh;

struct CombineInstance {
  Mesh* mesh = nullptr;  // only for the call; never kept
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::identity;
};

}  // namespace VornEngine
