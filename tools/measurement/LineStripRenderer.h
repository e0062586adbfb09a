#pragma once
// A polyline drawn on top of the scene: children "Line" and "Points" (made on the first frame, on this object's
// layer) hold a line-list and a point-list mesh of Vertices, drawn with billboard materials shared by every strip
// that ignore the depth test.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::DaRevadi {

class LineStripRenderer : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  VornEngine::Color m_lineColor{55 / 255.0f, 115 / 255.0f, 244 / 255.0f, 1};
  VornEngine::Color m_controlPointColor{55 / 255.0f, 115 / 255.0f, 244 / 255.0f, 1};

  // ---- Polyline ----
  // Points in the space of this object; taken by the next Refresh.
  std::vector<VornEngine::Vector3> Vertices;
  bool IsLoop = false;
  // Rebuilds both meshes (nothing before the first frame made them); positionsOnly keeps the line indices when
  // the vertex count is unchanged.
  void Refresh(bool positionsOnly = false);

  // ---- Parts (null before the first frame) ----
  VornEngine::Mesh* LineMesh() const { return m_lineMesh.Get(); }
  VornEngine::Mesh* PointMesh() const { return m_pointMesh.Get(); }
  VornEngine::MeshRenderer* LineRenderer() const { return m_lineRenderer.Get(); }
  VornEngine::MeshRenderer* PointRenderer() const { return m_pointRenderer.Get(); }

 protected:
  void OnFirstFrame() override;
  void OnEnable() override { SetChildrenEnabled(true); }
  void OnDisable() override { SetChildrenEnabled(false); }
  void OnDestroy() override;

 private:
  void SetChildrenEnabled(bool enabled);

  std::vector<int> m_indexes;
  VornEngine::Ref<VornEngine::Mesh> m_lineMesh;
  VornEngine::Ref<VornEngine::Mesh> m_pointMesh;
  VornEngine::Ref<VornEngine::MeshRenderer> m_lineRenderer;
  VornEngine::Ref<VornEngine::MeshRenderer> m_pointRenderer;
};

}  // namespace Arbelt::DaRevadi
