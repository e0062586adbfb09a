#pragma once
// Draws the mesh of its object's MeshFilter.

#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"

namespace VornEngine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;

  // Per-vertex data drawn over the filter's mesh. Stored only: nothing draws it.
  Mesh* AdditionalVertexStreams() const { return m_additionalVertexStreams.Get(); }
  void SetAdditionalVertexStreams(Mesh* mesh) { m_additionalVertexStreams = mesh; }

  // The mesh's box placed by the transform; a zero box at the object's position without a mesh.
  VornEngine::Bounds Bounds() const override;
  Mesh* DrawnMesh() const override;

 private:
  Ref<Mesh> m_additionalVertexStreams;
};

}  // namespace VornEngine
