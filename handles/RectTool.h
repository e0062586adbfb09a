#pragma once
// The handle of the Rect tool: the selection's bounds as a rectangle in the plane of its pose that faces the camera
// most, with four corners, a centre point, four edges and two size labels. A corner drag resizes the targets about
// the opposite corner, an edge drag about the opposite edge, the centre moves them. UI rectangles are resized
// through their size, never their scale. Every enabled tool (one per window) is in a shared list so that a drag in
// one window redraws the rectangle in the others.

#include <array>
#include <vector>

#include "handles/BaseHandle.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace VornEngine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Renderer;
namespace UI {
class TextLabel3D;
}  // namespace UI
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IRenderersCache;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {

class RectTool : public BaseHandle {
 public:
  // Index -1 for none; Distance is a squared screen distance in pixels.
  struct PickResult {
    int Index = -1;
    float Distance = 0;
  };

  // ---- Settings ----
  float GridSize = 1;
  // Size labels of the first and second dimension; set by the scene.
  VornEngine::Ref<VornEngine::UI::TextLabel3D> m_txtSize1;
  VornEngine::Ref<VornEngine::UI::TextLabel3D> m_txtSize2;
  // Labels in metres, else in feet and inches.
  bool Metric() const { return m_metric; }
  void SetMetric(bool value);

  // ---- BaseHandle ----
  QvCommon::RuntimeTool Tool() const override { return QvCommon::RuntimeTool::Rect; }
  float SizeOfGrid() const override { return GridSize; }
  void SetSizeOfGrid(float value) override { GridSize = value; }
  float CurrentGridUnitSize() const override { return SizeOfGrid(); }
  // Rebuilds the rectangle for the new targets.
  void SetTargets(const TransformArray& targets) override;
  // The rectangle always pivots about its centre.
  QvCommon::RuntimePivotMode PivotMode() const override { return QvCommon::RuntimePivotMode::Center; }
  // The centre of the bounds in the rectangle's pose space.
  VornEngine::Vector3 GetCommonCenterPosition() const override { return m_bounds.center; }
  // The base refresh, then a rebuild.
  void Refresh() override;

  // ---- Rectangle ----
  void RecalculateBoundsAndRebuild();
  void SetBounds(const VornEngine::Bounds& bounds);
  const VornEngine::Bounds& GetBounds() const { return m_bounds; }
  // Five points (corners 0 to 3, centre 4) into a reused array.
  const std::array<VornEngine::Vector3, 5>& GetVertices(RuntimeHandleAxis plane, const VornEngine::Bounds& bounds);
  const std::array<VornEngine::Vector3, 5>& GetVertices() { return GetVertices(m_currentAxis, m_bounds); }
  bool IsAxisLocked(RuntimeHandleAxis plane) const;
  RuntimeHandleAxis CurrentAxis() const { return m_currentAxis; }
  int SelectedPointIndex() const { return m_selectedPointIndex; }
  int SelectedEdgeIndex() const { return m_selectedEdgeIndex; }
  bool IsInRectTransformMode() const { return m_isInRectTransformMode; }
  VornEngine::Mesh* LinesMesh() const { return m_lines.Get(); }
  VornEngine::Mesh* PointsMesh() const { return m_points.Get(); }
  VornEngine::Transform* LinesTransform() const;
  VornEngine::Transform* PointsTransform() const;
  // Every enabled rectangle tool.
  static const std::vector<VornEngine::Ref<RectTool>>& ConnectedTools();

 protected:
  // ---- BaseHandle hooks ----
  void AwakeOverride() override;
  void OnStartOverride() override;
  void OnEnableOverride() override;
  void OnDisableOverride() override;
  void OnLateUpdate() override;
  void UpdateOverride() override;
  bool OnBeginDrag() override;
  void OnDrag() override;
  void OnDrop() override;

 private:
  // ---- Building ----
  void ClearMeshes();
  RuntimeHandleAxis GetAxis(float& dot) const;
  void BuildMeshes();
  void UpdateMeshes();
  void WritePointColors();
  void WriteLineColors();
  VornEngine::Color PlaneColor() const;
  VornEngine::Color SelectionColor() const;
  int GraphicsLayer() const;

  // ---- Hover ----
  void SelectPointOrEdge();
  PickResult PickPoint(float reach) const;
  PickResult PickEdge(float reach) const;
  VornEngine::Vector2 Project(const VornEngine::Vector3& local) const;

  // ---- Drag ----
  void StoreReferences();
  VornEngine::Vector3 CornerOffset(int corner, const VornEngine::Vector3& p, VornEngine::Vector3& opposite) const;
  VornEngine::Vector3 EdgeOffset(int edge, const VornEngine::Vector3& p, VornEngine::Vector3& p0,
                                 VornEngine::Vector3& p1) const;
  VornEngine::Vector3 SnapOffset(const VornEngine::Vector3& offset, float step) const;
  void DragCentre(const VornEngine::Vector3& p);
  void ApplyResize(const VornEngine::Bounds& bounds, const VornEngine::Vector3& flip);
  VornEngine::Vector3 Flip(const VornEngine::Vector3& offset) const;

  // ---- Rendering ----
  // The renderers on and under this object, inactive ones included.
  std::vector<VornEngine::Renderer*> OwnRenderers() const;
  // The rendering-layer camera's renderers cache; null without either.
  QvCommon::IRenderersCache* CameraRenderersCache() const;
  // Draws them through the rendering-layer camera's renderers cache instead of the scene cameras.
  void AddToRenderersCache();
  void RemoveFromRenderersCache();

  // ---- Labels and other windows ----
  void UpdateText();
  void UpdateFontSize();
  void UpdateConnectedTools();

  bool m_metric = true;
  VornEngine::Quaternion m_rotation = VornEngine::Quaternion::identity;
  VornEngine::Vector3 m_position = VornEngine::Vector3::zero;
  VornEngine::Vector3 m_localScale = VornEngine::Vector3::one;
  float m_currentDot = 0;
  RuntimeHandleAxis m_currentAxis = RuntimeHandleAxis::None;
  int m_selectedPointIndex = -1;
  int m_selectedEdgeIndex = -1;
  VornEngine::Vector3 m_beginDragPoint = VornEngine::Vector3::zero;
  VornEngine::Vector3 m_beginDragOffset = VornEngine::Vector3::zero;
  bool m_isInRectTransformMode = false;
  std::vector<VornEngine::Vector3> m_referencePoints;
  VornEngine::Bounds m_referenceBounds;
  std::vector<VornEngine::Vector3> m_referenceScale;
  std::vector<VornEngine::Vector3> m_referencePositions;
  std::vector<VornEngine::Vector2> m_referenceRectSizes;
  VornEngine::Ref<VornEngine::Mesh> m_lines;
  VornEngine::Ref<VornEngine::MeshRenderer> m_linesRenderer;
  VornEngine::Ref<VornEngine::Mesh> m_points;
  VornEngine::Ref<VornEngine::MeshRenderer> m_pointsRenderer;
  VornEngine::Bounds m_bounds;
  std::array<VornEngine::Vector3, 5> m_getVertRes{};
  std::vector<VornEngine::Color> m_pointColors;
  std::vector<VornEngine::Color> m_lineColors;
  mutable bool m_layerErrorLogged = false;
};

}  // namespace Arbelt::QvHandles
