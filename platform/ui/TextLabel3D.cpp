/*
 * Turns the laid-out text into a mesh drawn by components on the label's own object. The base
 * class rebuilds the vertices and indices, which are then split into position, colour and uv
 * arrays and loaded into the mesh. Mesh and material are made on the first rebuild, reused by
 * later ones and destroyed with the label.
 */
#include "platform/ui/TextLabel3D.h"

#include <vector>

#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"

namespace VornEngine::UI {

void TextLabel3D::UpdateGeometry() {
  Vesk_Text::UpdateGeometry();
  VornEngine::SceneObject& object = *SceneObject();
  if (!m_mesh) {
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetName("Text Label");
    mesh->SetHideFlags(HideFlags::HiddenAndNotSaved);
    mesh->MarkDynamic();
    m_mesh = mesh;
  }
  // Its own copy of the material, since the atlas it samples is this label's.
  if (!m_material) {
    VornEngine::Material* material = VornEngine::Material::Create(*Material());
    material->SetHideFlags(HideFlags::HiddenAndNotSaved);
    m_material = material;
  }
  std::vector<Vector3> positions;
  std::vector<Color32> colors;
  std::vector<Vector2> uvs;
  positions.reserve(Vertices().size());
  for (const UIVertex& v : Vertices()) {
    positions.push_back(v.position);
    colors.push_back(v.color);
    uvs.push_back(v.uv0);
  }
  VornEngine::Mesh& mesh = *m_mesh.Get();
  // The same mesh is refilled on each rebuild, so the old geometry goes first. 16384 glyphs give
  // 65536 vertices, whose highest index, 65535, still fits 16 bits; one more glyph switches to 32.
  mesh.Clear();
  // Four vertices a glyph: a long text outgrows 16-bit indices.
  if (positions.size() > 65536) mesh.SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh.SetVertices(positions);
  mesh.SetColors32(colors);
  mesh.SetUVs(0, uvs);
  mesh.SetTriangles(Indices());
  // Set on every rebuild, not only at creation, so that a changed main texture reaches the
  // material.
  m_material->SetMainTexture(MainTexture());

  // Components already on the object are reused, so repeated rebuilds add no second filter or
  // renderer.
  auto* filter = object.GetComponent<MeshFilter>();
  if (!filter) filter = object.AddComponent<MeshFilter>();
  filter->SetSharedMesh(m_mesh.Get());
  auto* renderer = object.GetComponent<MeshRenderer>();
  if (!renderer) renderer = object.AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(m_material.Get());
}

// A label destroyed before its first rebuild has neither mesh nor material, hence the null checks.
void TextLabel3D::OnDestroy() {
  Vesk_Text::OnDestroy();
  if (VornEngine::Mesh* mesh = m_mesh.Get()) Object::DestroyImmediate(mesh);
  if (VornEngine::Material* material = m_material.Get()) Object::DestroyImmediate(material);
}

}  // namespace VornEngine::UI
