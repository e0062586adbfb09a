#pragma once
// Draws the mesh of its object's MeshFilter.

#include "platform/graphics/Renderer.h"

namespace VornEngine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;

  // The mesh's box placed by the transform; a zero box at the object's position without a mesh.
  VornEngine::Bounds Bounds() const override;
  Mesh* DrawnMesh() const override;
};

}  // namespace VornEngine
