#pragma once
// The wire of one mesh: every edge as a thin dark screen-facing strip, on a child object "Edges Free" of the mesh's
// object. The face overlay gives each mesh with selected faces a wire with face-centre dots, the vertex overlay one
// without; after a mesh changes the editable mesh refreshes every wire at once (SynchronizeAll).

#include "mesh_editors/EdgeStripMesh.h"
#include "mesh_editors/PKCenterFaceShower.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::PlykitIntegration {

class PKEdgeShower : public VornEngine::ScriptBehaviour {
 public:
  // Replaces every wire on the parent or its active children by a new one; it builds itself on its first frame.
  static PKEdgeShower* CreateInstance(VornEngine::SceneObject* parent, bool addCenterFace);
  // Synchronize(true) on every wire of the loaded scenes.
  static void SynchronizeAll();

  // Follows the mesh's positions (and its dots first, with updateFaceShower); rebuilt in full when its topology
  // changed. Does nothing once the mesh is gone.
  void Synchronize(bool updateFaceShower);

  PKCenterFaceShower* CenterFaceShower() const { return m_centerFaceShower.Get(); }

  VornEngine::Color m_color{0, 0, 0, 1};
  float m_scale = 1;
  float m_zWrite = 12;
  VornEngine::CompareFunction m_zTest = VornEngine::CompareFunction::LessEqual;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void BuildEdgeMesh(bool positionsOnly);

  bool m_addCenterFaceShower = false;
  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Ref<Plykit::PolyMeshComponent> m_mesh;
  VornEngine::Ref<VornEngine::MeshFilter> m_meshFilter;
  VornEngine::Ref<PKCenterFaceShower> m_centerFaceShower;
  EdgeStripMesh m_strips;
};

}  // namespace Arbelt::PlykitIntegration
