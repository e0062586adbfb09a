/*
 * Looks the mesh up through the object's MeshFilter on each call and keeps no pointer to it, so a
 * swapped mesh shows at once; a missing filter counts as no mesh.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"

namespace VornEngine {

VornEngine::Bounds MeshRenderer::Bounds() const {
  if (const Mesh* mesh = DrawnMesh()) return WorldBox(Transform()->LocalToWorldMatrix(), mesh->Bounds());
  return {Transform()->Position(), Vector3::zero};
}

Mesh* MeshRenderer::DrawnMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh() : nullptr;
}

}  // namespace VornEngine
