#pragma once
// Holds the mesh its object's MeshRenderer draws.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"

namespace VornEngine {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  // Copies the mesh in use (as Instantiate does); whether it is this filter's own copy stays its own.
  MeshFilter& operator=(const MeshFilter& other);

  // ---- Meshes ----
  // Null once the mesh is destroyed.
  VornEngine::Mesh* SharedMesh() const { return m_mesh.Get(); }
  void SetSharedMesh(VornEngine::Mesh* mesh);
  // The filter's own copy of the shared mesh, made once, so edits leave the shared mesh alone; a new empty mesh
  // when there is none.
  VornEngine::Mesh* Mesh();
  // Uses the mesh as this filter's own: Mesh() then returns it without copying.
  void SetMesh(VornEngine::Mesh* mesh);

 private:
  Ref<VornEngine::Mesh> m_mesh;
  Ref<VornEngine::Mesh> m_ownMesh;
};

}  // namespace VornEngine
