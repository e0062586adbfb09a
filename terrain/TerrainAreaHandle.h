#pragma once
// The area tool's handle in one scene window: a vertical arrow at the area's centre, four corner points and the
// centre point, over the area projector's decal. A tap on the selected terrain places the area there, a corner drag
// resizes it with the opposite corner fixed, a centre drag moves it, and the arrow lifts or sinks the terrain under
// the area weighted by the brush alpha, the opacity acting as a threshold. Every window's handle shows the same area:
// placement and point changes reach all of them. A lift is one undo step that restores the area too. Main thread only.

#include <array>
#include <memory>
#include <vector>

#include "handles/BaseHandle.h"
#include "handles/QvHDrawingSettings.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/terrain/Terrain.h"
#include "terrain/AreaLift.h"

namespace Arbelt::QvTerrain {

class ITerrainAreaProjector;

class TerrainAreaHandle : public QvHandles::BaseHandle {
 public:
  static constexpr int kPointCount = 5;
  static constexpr int kCentre = 4;

  float HandleScale() const { return m_handleScale; }
  void SetHandleScale(float value);

  // ---- Heightmap conversions (the terrain's world position only; halves round to even) ----
  // (column, normalised height, row).
  VornEngine::Vector3 WorldToHeightMapPoint(const VornEngine::Vector3& p) const;
  // On the surface at the nearest sample of the column and row given.
  VornEngine::Vector3 HeightMapPointToWorld(const VornEngine::Vector3& q) const;
  VornEngine::Vector3 WorldScaleToHeightMap(const VornEngine::Vector3& s) const;
  VornEngine::Vector3 HeightMapToWorldScale(const VornEngine::Vector3& s) const;
  // The nearest sample, on the surface.
  VornEngine::Vector3 PointToGrid(const VornEngine::Vector3& p) const;
  std::vector<float> GetHeightmap() const;

  // ---- The area, on every area handle ----
  // Marks each placed and moves it.
  void SetPosition(const VornEngine::Vector3& position) override;
  void SetAreaResizerPositions(const std::vector<VornEngine::Vector3>& points);
  // This handle's points: 0 (-x, -z), 1 (+x, +z), 2 (-x, +z), 3 (+x, -z) corners, 4 the centre.
  std::vector<VornEngine::Vector3> AreaResizerPositions() const;
  void SetAreaResizerPositions_Own(const std::vector<VornEngine::Vector3>& points);
  bool IsPlaced() const { return m_initialized; }
  int AreaResizerIndex() const { return m_areaResizerIndex; }
  VornEngine::Terrain* EditedTerrain() const { return m_terrain.Get(); }
  ITerrainAreaProjector* Projector() const { return m_projector; }

  // The first target carrying a terrain becomes the edited terrain and the only target; none keeps the targets.
  void SetTargets(const QvHandles::TransformArray& targets) override;

  // Moves the area to the pointer's hit on the selected terrain; anything else is ignored.
  void ChangePosition();

  QvHandles::RuntimeHandleAxis HitTest(float& distance) override;

 protected:
  void AwakeOverride() override;
  void OnEnableOverride() override;
  void OnDisableOverride() override;
  void OnDestroyOverride() override;
  void UpdateOverride() override;
  bool OnBeginDrag() override;
  void OnDrag() override;
  void OnDrop() override;
  // The area handle records its own undo step for a lift, none for the base's transforms.
  void BeginRecordTransform() override {}
  void EndRecordTransform() override {}
  // The lift's own step puts the area back; retargeting would lay the points out afresh.
  void OnUndoCompleted() override {}
  void OnRedoCompleted() override {}
  void RefreshCommandBuffer(QvCommon::IQvECamera* camera) override;

 private:
  static std::vector<TerrainAreaHandle*> AllAreaHandles();
  const VornEngine::TerrainData* Data() const;
  // The first terrain collider hit whose object is selected in the editor.
  bool RaycastSelectedTerrain(const VornEngine::Ray& ray, VornEngine::Vector3& point) const;
  void ResolveProjector();
  // The centre of the area the points span, the corner opposite the dragged one fixed; the footprint in scale.
  VornEngine::Vector3 GetArea(const std::vector<VornEngine::Vector3>& points, VornEngine::Vector3& scale) const;
  VornEngine::Vector3 SetProjector(const std::vector<VornEngine::Vector3>& points);
  void SnapPointsOnAllHandles();
  void LiftDrag();
  void PointDrag();
  void EndRecord();
  void ApplyState(const std::vector<float>& heights, const std::vector<VornEngine::Vector3>& points);
  void RebuildMesh();
  // Only the Y arrow is live and drawn.
  void FillAreaSettings();

  VornEngine::Ref<VornEngine::Terrain> m_terrain;
  std::vector<float> m_oldHeights;
  std::vector<VornEngine::Vector3> m_oldResizerPositions;
  AreaLiftBlock m_lift;
  std::vector<float> m_heights;
  VornEngine::Vector3 m_beginDragPoint;
  VornEngine::Vector3 m_prevPoint;
  ITerrainAreaProjector* m_projector = nullptr;
  std::vector<VornEngine::Vector3> m_points = std::vector<VornEngine::Vector3>(kPointCount);
  VornEngine::Ref<VornEngine::Mesh> m_areaResizerMesh;
  VornEngine::Ref<VornEngine::Material> m_areaResizerMaterial;
  int m_areaResizerIndex = -1;
  bool m_initialized = false;
  bool m_recordLift = false;
  float m_handleScale = 4.5f;
  QvHandles::QvHDrawingSettings m_drawingSettings;
  std::shared_ptr<QvCommon::LockObject> m_lock;
  QvHandles::RuntimeHandleAxis m_prevAxis = QvHandles::RuntimeHandleAxis::None;
};

}  // namespace Arbelt::QvTerrain
