/*
 * Draws a polyline through two child objects, one for its lines and one for its points, each with
 * a mesh of its own and a material shared by all strips. OnFirstFrame makes the children, and
 * Refresh carries Vertices into the meshes, so a change to the points shows only after it. Refresh
 * and the enabling steps skip parts that do not exist yet; OnFirstFrame then takes up the state
 * they could not apply.
 */
#include "tools/measurement/LineStripRenderer.h"

#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Shader.h"
#include "tools/measurement/LineMeshBuilder.h"

namespace Arbelt::DaRevadi {

namespace {

// Depth test "always": the polyline shows through the model it measures.
constexpr float kAlwaysPass = 8;

// Fills the slot on first use and returns the same material afterwards; since the callers' slots
// are static, a change to a returned material shows in every strip.
VornEngine::Material* SharedMaterial(VornEngine::Ref<VornEngine::Material>& slot, const char* shader, float scale) {
  if (!slot) {
    VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find(shader));
    material->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
    material->SetFloat("_Scale", scale);
    material->SetColor("_Color", VornEngine::Color{1, 1, 1, 1});
    material->SetFloat("_HandleZTest", kAlwaysPass);
    slot = material;
  }
  return slot.Get();
}

VornEngine::Material* LineMaterial() {
  static VornEngine::Ref<VornEngine::Material> material;
  return SharedMaterial(material, "Arbelt/QvCommon/LineBillboard", 1);
}

VornEngine::Material* PointMaterial() {
  static VornEngine::Ref<VornEngine::Material> material;
  return SharedMaterial(material, "Hidden/QvHandles/PointBillboard", 3.5f);
}

}  // namespace

void LineStripRenderer::OnFirstFrame() {
  const auto makeChild = [this](const char* name, VornEngine::Material* material, VornEngine::Ref<VornEngine::Mesh>& mesh,
                                VornEngine::Ref<VornEngine::MeshRenderer>& renderer) {
    VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
    child->SetLayer(SceneObject()->Layer());
    child->Transform()->SetParent(Transform(), false);
    VornEngine::Mesh* own = VornEngine::Mesh::Create();
    own->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
    own->MarkDynamic();
    mesh = own;
    child->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(own);
    renderer = child->AddComponent<VornEngine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    // An earlier OnEnable or OnDisable found no renderer to switch, so the component's present
    // state is copied here.
    renderer->SetEnabled(Enabled());
  };
  makeChild("Line", LineMaterial(), m_lineMesh, m_lineRenderer);
  makeChild("Points", PointMaterial(), m_pointMesh, m_pointRenderer);
  Refresh();
}

// positionsOnly steers the line mesh alone; for the points BuildPoints compares the vertex count
// with m_indexes, which therefore must not be changed elsewhere.
void LineStripRenderer::Refresh(bool positionsOnly) {
  if (VornEngine::Mesh* mesh = m_lineMesh.Get()) {
    LineMeshBuilder::BuildLines(*mesh, Vertices, IsLoop, m_lineColor, positionsOnly);
  }
  if (VornEngine::Mesh* mesh = m_pointMesh.Get()) {
    LineMeshBuilder::BuildPoints(*mesh, m_indexes, Vertices, m_controlPointColor);
  }
}

void LineStripRenderer::SetChildrenEnabled(bool enabled) {
  for (const VornEngine::Ref<VornEngine::MeshRenderer>& renderer : {m_lineRenderer, m_pointRenderer}) {
    if (renderer) renderer->SetEnabled(enabled);
  }
}

void LineStripRenderer::OnDestroy() {
  for (const VornEngine::Ref<VornEngine::MeshRenderer>& renderer : {m_lineRenderer, m_pointRenderer}) {
    // Destroying the child object takes its filter and renderer along; the meshes are destroyed
    // separately below, while the shared materials stay for other strips.
    if (renderer) VornEngine::Object::Destroy(renderer->SceneObject());
  }
  for (const VornEngine::Ref<VornEngine::Mesh>& mesh : {m_lineMesh, m_pointMesh}) {
    if (mesh) VornEngine::Object::Destroy(mesh.Get());
  }
}

}  // namespace Arbelt::DaRevadi
