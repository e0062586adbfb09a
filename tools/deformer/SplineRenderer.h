#pragma once
// Draws the curve of its object over everything: a line sampled m_step apart within each segment, optional side
// markers, and a camera-facing dot per control point. The three children ("Line", "Normals", "Points") are hidden
// and never saved; a point move rewrites only vertex positions, a structural change rebuilds the meshes.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"

namespace Arbelt::Spline3 {

class BaseSpline;

class SplineRenderer : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  float m_step = 0.05f;
  // 0 or less hides the side markers.
  float m_normalLength = 0;
  VornEngine::Color m_lineColor{0, 1, 0, 1};
  VornEngine::Color m_controlPointColor{0.5f, 0.5f, 0.5f, 1};
  // Set directly by tools, which then call OnLayerChanged.
  int m_layer = 0;

  virtual void OnLayerChanged();
  virtual void Refresh(bool positionsOnly);

  int Layer() const { return m_layer; }
  void SetLayer(int layer);
  BaseSpline* Spline() const;

  // ---- Parts ----
  VornEngine::Mesh* LineMesh() const { return m_lineMeshFilter ? m_lineMeshFilter->SharedMesh() : nullptr; }
  VornEngine::Mesh* NormalMesh() const { return m_normalMeshFilter ? m_normalMeshFilter->SharedMesh() : nullptr; }
  VornEngine::Mesh* PointMesh() const { return m_pointMeshFilter ? m_pointMeshFilter->SharedMesh() : nullptr; }
  VornEngine::MeshRenderer* LineRenderer() const { return m_lineRenderer.Get(); }
  VornEngine::MeshRenderer* NormalRenderer() const { return m_normalRenderer.Get(); }
  VornEngine::MeshRenderer* PointRenderer() const { return m_pointRenderer.Get(); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnEnable() override { SetRenderersEnabled(true); }
  void OnDisable() override { SetRenderersEnabled(false); }

 private:
  void SetRenderersEnabled(bool enabled);
  void RefreshLine(const BaseSpline& spline, bool positionsOnly);
  void RefreshNormals(const BaseSpline& spline, bool positionsOnly);
  void RefreshPoints(const BaseSpline& spline);

  VornEngine::Ref<BaseSpline> m_spline;
  int m_segCount = 0;
  int m_perSegCount = 0;
  // The dots' index list; cleared to force a rebuild of the dot mesh.
  std::vector<int> m_indexes;
  VornEngine::Ref<VornEngine::MeshFilter> m_lineMeshFilter;
  VornEngine::Ref<VornEngine::MeshFilter> m_normalMeshFilter;
  VornEngine::Ref<VornEngine::MeshFilter> m_pointMeshFilter;
  VornEngine::Ref<VornEngine::MeshRenderer> m_lineRenderer;
  VornEngine::Ref<VornEngine::MeshRenderer> m_normalRenderer;
  VornEngine::Ref<VornEngine::MeshRenderer> m_pointRenderer;
};

}  // namespace Arbelt::Spline3
