/*
 * Draws the edges of one mesh as a wire of strips on a child object. CreateInstance puts a new
 * shower on the child, OnFirstFrame finds the mesh on the parent object and builds the material
 * and strips, and Synchronize then keeps the wire on the mesh. Building and following both go
 * through BuildEdgeMesh, which chooses between rewriting the moved strips and writing the target
 * again. The copied material and the overlay mesh are released in OnDestroy.
 */
#include "mesh_editors/PKEdgeShower.h"

#include "mesh/PKBuiltinMaterials.h"
#include "mesh_editors/OverlayObject.h"
#include "platform/engine/Find.h"

namespace Arbelt::PlykitIntegration {

PKEdgeShower* PKEdgeShower::CreateInstance(VornEngine::SceneObject* parent, bool addCenterFace) {
  PKEdgeShower* shower = OverlayObject::Replace<PKEdgeShower>(parent, "Edges Free");
  // Set after the component is made, which is in time because the flag is first read in
  // OnFirstFrame.
  shower->m_addCenterFaceShower = addCenterFace;
  return shower;
}

void PKEdgeShower::SynchronizeAll() {
  for (PKEdgeShower* shower : VornEngine::FindAll<PKEdgeShower>()) shower->Synchronize(true);
}

void PKEdgeShower::OnFirstFrame() {
  m_material = OverlayObject::CopyMaterial(*PKBuiltinMaterials::LinesMaterial(), m_zTest, m_scale);
  m_material->SetInt("_HandleZWrite", static_cast<int>(m_zWrite));
  m_material->SetFloat("_FadeLength", OverlayObject::kEdgeFadeLength);
  VornEngine::Transform* parent = Transform()->Parent();
  m_mesh = parent ? parent->SceneObject()->GetComponent<Plykit::PolyMeshComponent>() : nullptr;
  m_meshFilter = OverlayObject::AttachMesh(*SceneObject(), m_material.Get());
  BuildEdgeMesh(false);
  if (m_addCenterFaceShower && parent) m_centerFaceShower = PKCenterFaceShower::CreateInstance(parent->SceneObject());
  Synchronize(false);
}

void PKEdgeShower::OnDestroy() {
  if (PKCenterFaceShower* dots = m_centerFaceShower.Get()) VornEngine::Object::Destroy(dots->SceneObject());
  OverlayObject::DestroyOwned(m_meshFilter.Get(), m_material.Get());
}

void PKEdgeShower::Synchronize(bool updateFaceShower) {
  if (updateFaceShower) {
    if (PKCenterFaceShower* dots = m_centerFaceShower.Get()) dots->Synchronize();
  }
  if (!m_mesh || !m_meshFilter) return;
  BuildEdgeMesh(true);
  Transform()->SetPosition(m_mesh->Transform()->Position());
}

// A positions-only build of a mesh whose topology changed would write arrays of the wrong length: it is made in
// full instead, the wire being one colour throughout.
void PKEdgeShower::BuildEdgeMesh(bool positionsOnly) {
  VornEngine::Mesh* target = m_meshFilter ? m_meshFilter->SharedMesh() : nullptr;
  if (!m_mesh || !target) return;
  const Plykit::PolyMesh& mesh = m_mesh->Mesh();
  // A drag moves a few vertices: their strips alone are written.
  if (positionsOnly && m_strips.Refresh(mesh, *target)) return;
  const int edgeCount = mesh.EdgeCount();
  m_strips.Build(mesh, edgeCount);
  // The strips have just been rebuilt from the mesh, so a vertex count that differs from the
  // target's means the edges changed and the old arrays no longer fit.
  const bool full = !positionsOnly || target->VertexCount() != m_strips.VertexCount();
  m_strips.WriteTo(*target, edgeCount, full, m_color);
}

}  // namespace Arbelt::PlykitIntegration
