#include "platform/graphics/SkinnedMeshRenderer.h"

#include <vector>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

// One UV channel with its number of components.
void CopyUVs(const Mesh& from, Mesh& to, int channel) {
  const std::vector<Vector4>& uvs = from.UVData(channel);
  switch (from.UVDimension(channel)) {
    case 2:
      to.SetUVs(channel, std::vector<Vector2>(uvs.begin(), uvs.end()));
      break;
    case 3:
      to.SetUVs(channel, std::vector<Vector3>(uvs.begin(), uvs.end()));
      break;
    case 4:
      to.SetUVs(channel, uvs);
      break;
    default:
      break;  // unset
  }
}

}  // namespace

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
  m_mesh = mesh;
  if (mesh) m_localBounds = mesh->Bounds();
}

void SkinnedMeshRenderer::BakeMesh(Mesh* target) const {
  if (!target) throw ArgumentNullException("Value cannot be null.", "target");
  const Mesh* mesh = SharedMesh();
  if (mesh == target) return;  // already what is drawn
  target->Clear();
  if (!mesh) return;
  // Cleared first, so the source's index format is always accepted. The data views read unreadable meshes too.
  target->SetIndexFormat(mesh->IndexFormat());
  target->SetVertices(mesh->VertexData());
  target->SetNormals(mesh->NormalData());
  target->SetTangents(mesh->TangentData());
  target->SetColors(mesh->ColorData());
  for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel) CopyUVs(*mesh, *target, channel);
  target->SetSubMeshCount(mesh->SubMeshCount());
  for (int submesh = 0; submesh < mesh->SubMeshCount(); ++submesh) {
    target->SetIndices(mesh->IndexData(submesh), mesh->GetTopology(submesh), submesh);
  }
}

VornEngine::Bounds SkinnedMeshRenderer::Bounds() const {
  const VornEngine::Transform* placement = RootBone() ? RootBone() : Transform();
  return WorldBox(placement->LocalToWorldMatrix(), m_localBounds);
}

}  // namespace VornEngine
