#include "platform/graphics/SkinnedMeshRenderer.h"

#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/graphics/CombineInstance.h"

namespace VornEngine {

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
  m_mesh = mesh;
  if (mesh) m_localBounds = mesh->Bounds();
}

void SkinnedMeshRenderer::BakeMesh(Mesh* target) const {
  if (!target) throw ArgumentNullException("Value cannot be null.", "target");
  Mesh* mesh = SharedMesh();
  if (mesh == target) return;  // already what is drawn
  target->Clear();
  if (!mesh) return;
  // Cleared first, so the source's index format is always accepted; one piece per submesh keeps the submeshes.
  target->SetIndexFormat(mesh->IndexFormat());
  std::vector<CombineInstance> pieces;
  for (int submesh = 0; submesh < mesh->SubMeshCount(); ++submesh) pieces.push_back({mesh, submesh});
  target->CombineMeshes(pieces, false, false);
}

VornEngine::Bounds SkinnedMeshRenderer::Bounds() const {
  const VornEngine::Transform* placement = RootBone() ? RootBone() : Transform();
  return WorldBox(placement->LocalToWorldMatrix(), m_localBounds);
}

}  // namespace VornEngine
