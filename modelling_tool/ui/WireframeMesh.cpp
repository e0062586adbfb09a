/*
 * Keeps a line mesh in step with the editable mesh above it in the hierarchy. OnCreate subscribes
 * to that mesh's selected, changed and unselected events, makes sure there is a filter with a mesh
 * to fill, and builds the first lines. The change handler then rebuilds them while m_update is set
 * or when forced. SetIsSelected swaps colours from two caches without rebuilding, so the caches
 * must hold one colour per line vertex and are refreshed when that count changes.
 */
#include "modelling_tool/ui/WireframeMesh.h"

#include "core/InstanceIDToColor.h"
#include "mesh/PKBuiltinMaterials.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::DeDudaziv {

VornEngine::Ref<VornEngine::Material> WireframeMesh::s_material;

WireframeMesh* WireframeMesh::CreateChild(VornEngine::SceneObject* meshObject, const std::string& name, int layer,
                                          bool individual) {
  VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
  child->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy | VornEngine::HideFlags::NotSaved);
  child->SetLayer(layer);
  child->Transform()->SetParent(meshObject->Transform(), false);
  auto* wireframe = child->AddComponent<WireframeMesh>();
  wireframe->SetIsIndividual(individual);
  return wireframe;
}

VornEngine::Color WireframeMesh::ColorOf(int instanceId) {
  // Color32 to Color divides each byte by 255.
  return QvCommon::InstanceIDToColor::Convert(instanceId);
}

VornEngine::Material* WireframeMesh::Material() {
  if (!s_material) {
    // A copy: the element editors draw with the shared line material and its settings.
    VornEngine::Material* material = VornEngine::Material::Create(*PlykitIntegration::PKBuiltinMaterials::LinesMaterial());
    material->SetColor("_Color", {1, 1, 1, 1});
    material->SetInt("_HandleZTest", 4);
    material->SetFloat("_Scale", 0.5f);
    s_material = material;
  }
  return s_material.Get();
}

const VornEngine::Mesh* WireframeMesh::LineMesh() const {
  const VornEngine::MeshFilter* filter = m_filter.Get();
  return filter ? filter->SharedMesh() : nullptr;
}

void WireframeMesh::OnCreate() {
  PlykitIntegration::PKMesh* pkMesh = SceneObject()->GetComponentInParent<PlykitIntegration::PKMesh>(true);
  m_pkMesh = pkMesh;
  if (pkMesh) {
    m_selected = pkMesh->Selected.Subscribe([this](bool clear) { OnSelected(clear); });
    m_changed = pkMesh->Changed.Subscribe([this](bool positionsOnly, bool force) { OnChanged(positionsOnly, force); });
    m_unselected = pkMesh->Unselected.Subscribe([this] { OnUnselected(); });
    // The id is that of the mesh's object, not of this hidden child, so another overlay on the
    // same object gets the same colour.
    m_color = ColorOf(pkMesh->SceneObject()->InstanceId());
  }
  auto* filter = SceneObject()->GetComponent<VornEngine::MeshFilter>();
  if (!filter) filter = SceneObject()->AddComponent<VornEngine::MeshFilter>();
  if (!filter->SharedMesh()) filter->SetSharedMesh(VornEngine::Mesh::Create());
  m_filter = filter;
  auto* renderer = SceneObject()->GetComponent<VornEngine::MeshRenderer>();
  if (!renderer) renderer = SceneObject()->AddComponent<VornEngine::MeshRenderer>();
  renderer->SetSharedMaterial(Material());
  Build(false);
  RefreshCaches();
}

void WireframeMesh::SetIsSelected(bool value) {
  if (m_isSelected == value) return;
  // Stored before the check for a line mesh, so that a later Build still picks the right colour
  // through CurrentColor.
  m_isSelected = value;
  VornEngine::MeshFilter* filter = m_filter.Get();
  VornEngine::Mesh* lines = filter ? filter->SharedMesh() : nullptr;
  if (!lines) return;
  lines->SetColors(value ? m_selectionColorsCache : m_normalColorsCache);
}

void WireframeMesh::Build(bool positionsOnly) {
  PlykitIntegration::PKMesh* pkMesh = m_pkMesh.Get();
  VornEngine::MeshFilter* filter = m_filter.Get();
  if (!pkMesh || !filter || !filter->SharedMesh()) return;
  pkMesh->BuildEdgeMesh(filter->SharedMesh(), CurrentColor(), positionsOnly);
}

void WireframeMesh::RefreshCaches() {
  const VornEngine::Mesh* lines = LineMesh();
  // Without a line mesh the count is 0 and both caches become empty.
  const std::size_t count = lines ? static_cast<std::size_t>(lines->VertexCount()) : 0;
  m_selectionColorsCache.assign(count, SelectionColor);
  m_normalColorsCache.assign(count, m_color);
}

// With clear set, the lines give way to a new mesh and unforced changes are ignored; without it
// the lines stay and follow each change.
void WireframeMesh::OnSelected(bool clear) {
  if (clear) {
    if (VornEngine::MeshFilter* filter = m_filter.Get()) {
      if (VornEngine::Mesh* old = filter->SharedMesh()) VornEngine::Object::Destroy(old);
      filter->SetSharedMesh(VornEngine::Mesh::Create());
    }
    RefreshCaches();
  }
  m_update = !clear;
}

void WireframeMesh::OnChanged(bool positionsOnly, bool forceUpdate) {
  if (!m_update && !forceUpdate) return;
  Build(positionsOnly);
  const VornEngine::Mesh* lines = LineMesh();
  // Moved positions keep the vertex count and so the caches. Both have the same length, so
  // comparing one is enough.
  if (lines && static_cast<int>(m_normalColorsCache.size()) != lines->VertexCount()) RefreshCaches();
}

void WireframeMesh::OnUnselected() {
  // A full build, because a clearing selection may have emptied the lines. Unforced changes are
  // ignored again afterwards.
  Build(false);
  RefreshCaches();
  m_update = false;
}

}  // namespace Arbelt::DeDudaziv
