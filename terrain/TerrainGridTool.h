#pragma once
// Reshapes a terrain with a regular grid of handles that move only up and down. The handles' offsets are
// interpolated (Catmull-Rom bicubic, or bilinear) into an offset surface that is added to the terrain's own heights,
// its base; where the cut-out mask covers a sample the terrain keeps its base. So at every sample the terrain's
// height is base + offset outside the cut-outs and the base inside, and the state's HeightMap holds the offsets.
// The grid, the offsets and the mask live in the terrain's TerrainToolState, so they outlive the tool's activation.
// A drag is one undo step; another tool's edit undone or redone while the tool is active becomes part of the base.

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/InterfaceRef.h"
#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "terrain/CachedBicubicInterpolator.h"
#include "terrain/TerrainToolServices.h"
#include "terrain/TerrainToolState.h"

namespace VornEngine {
class Terrain;
class TerrainData;
}  // namespace VornEngine

namespace Arbelt::QvCommon {
class IRuntimeSelectionComponent;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi {
class ICustomSelectionComponent;
}  // namespace Arbelt::DaRevadi

namespace Arbelt::QvHandles {
class BaseHandle;
class PositionHandle;
}  // namespace Arbelt::QvHandles

namespace Arbelt::QvTerrain {

class TerrainGridHandle;

class TerrainGridTool : public QvCommon::EditorExtension, public ITerrainGridTool {
 public:
  using Interpolation = GridInterpolation;

  // ---- Templates (scene data) ----
  // A small shape with a renderer whose material has "_ZTest", and a collider.
  VornEngine::Ref<TerrainGridHandle> m_handlePrefab;
  VornEngine::Ref<QvHandles::PositionHandle> m_positionHandlePrefab;

  // ---- ITerrainGridTool ----
  float ZSpacing() const override { return m_zSpacing; }
  void SetZSpacing(float value) override { m_zSpacing = value; }
  float XSpacing() const override { return m_xSpacing; }
  void SetXSpacing(float value) override { m_xSpacing = value; }
  bool EnableZTest() const override { return m_enableZTest; }
  void SetEnableZTest(bool value) override;
  bool IsActive() const override { return m_isActive; }
  void SetIsActive(bool value) override;
  bool SelectObjectsMode() const override { return m_selectObjectsMode; }
  void SetSelectObjectsMode(bool value) override;
  bool Refresh(std::function<void()> redo = {}, std::function<void()> undo = {}) override;
  // Each selected handle keeps its drawn height as its new base, with offset 0.
  void ResetPosition() override;
  // The mask is made again from the handle selection's objects (the chosen scene objects in select-objects mode).
  void CutHoles() override;
  void ClearHoles() override;

  // ---- The edited terrain ----
  // Follows the editor selection's active object; another terrain while active moves the tool over to it.
  VornEngine::Terrain* Terrain() const { return m_terrain.Get(); }
  void SetTerrain(VornEngine::Terrain* terrain);
  VornEngine::TerrainData* TerrainData() const;
  TerrainToolState* State() const { return m_state.Get(); }
  // The handle at a key (x + X·z); none when there is none.
  TerrainGridHandle* GridHandle(int key) const;
  int HandleCount() const { return static_cast<int>(m_keyToHandle.size()); }

  // ---- Interpolation (public for the tests and the benchmark) ----
  // One handle's offset position is written into the grid and the cells around it are interpolated again.
  void UpdateTerrain(int key, const VornEngine::Vector3& position);
  // What a release after a drag does: every selected handle in order, then one undo step for the whole change.
  void UpdateSelectedAndRecord();

 protected:
  void OnEditorExist() override;
  void OnCleanup() override;
  void OnLateUpdate() override;

 private:
  // A scene window's selection component using the handle selection, with the position handle made for it.
  struct Window {
    VornEngine::Ref<VornEngine::Object> owner;
    QvCommon::IRuntimeSelectionComponent* component = nullptr;
    VornEngine::Ref<QvHandles::PositionHandle> handle;
    std::vector<VornEngine::ScopedConnection> connections;
  };

  // ---- Activation ----
  void Activate();
  void Deactivate();
  void LayOutNewGrid(TerrainToolState& state);
  // The counts and the tool's spacings from the state's spacings.
  void TakeSpacingsFromState();
  // Whether the state's arrays and spacings fit the terrain it is on.
  bool StateFitsTerrain(const TerrainToolState& state) const;
  // Warns and lays a flat grid out over the current surface when the state does not fit the terrain.
  void MendState(TerrainToolState& state);
  void EndDrag();

  // ---- Heights ----
  int Resolution() const;
  VornEngine::Vector3 SampleSpacing() const;
  bool IsCutout(int c, int r) const;
  void InitAdditiveAndInterpolatedHeights();
  // block is h rows of w values starting at sample (x, y).
  void SetTerrainHeights(int x, int y, int w, int h, const std::vector<float>& block);
  std::vector<float> GetInterpolatedHeights(int x, int y, int w, int h) const;
  // Samples per cell along X and Z, and the moved handle's sample.
  struct Cells {
    int cx, cz, px, pz;
  };
  // Both run after the grid and the neighbourhood around the handle were updated.
  void UpdateTerrainBicubic(const Cells& cells);
  void UpdateTerrainBilinear(const Cells& cells);
  // The written heights of the rectangle, less the base, become the offsets there; cut-out samples take the
  // block's offset, which the terrain does not show until the holes are cleared.
  void ReadBackContribution(int x, int y, int w, int h, const std::vector<float>& block);
  // A terrain-scale mask of the objects (none: a blank one) lined up with the terrain.
  VornEngine::Texture2D* MaskOf(const std::vector<VornEngine::SceneObject*>& objects) const;
  std::vector<VornEngine::SceneObject*> CreateAndApplyCutoutTexture(std::vector<VornEngine::SceneObject*> objects);

  // ---- Handles ----
  void CreateHandles();
  void UpdateHandlePositions();
  void DestroyHandles();
  void PlaceHandle(TerrainGridHandle& handle, int x, int z, int key) const;
  int Key(const VornEngine::SceneObject* object) const;
  void OnHandleSelectionChanged();
  void OnCreateCustomHandle(QvCommon::IRuntimeSelectionComponent* component);
  void OnDestroyCustomHandle(QvCommon::IRuntimeSelectionComponent* component);
  void DestroyWindow(Window& window);
  void OnBeforeDrag(QvHandles::BaseHandle* handle);
  void OnDrop(QvHandles::BaseHandle* handle);
  void RefreshCustomHandles();
  void ClearHandleSelection();

  // ---- Undo ----
  void RecordState(std::vector<float> oldHeightmap, TerrainToolState::Record oldState);
  std::vector<float> FullHeightmap() const;
  void RebuildAfterStateChange();
  void OnBeforeExternalUndo();
  void OnExternalUndoCompleted();
  void OnTerrainDataEvent(VornEngine::Terrain& terrain);
  VornEngine::Routine HandleExternalUndoRedo();

  void UpdatePointerOver();

  VornEngine::Ref<VornEngine::Terrain> m_terrain;
  VornEngine::Ref<TerrainToolState> m_state;
  float m_zCount = 0;
  float m_xCount = 0;
  float m_zSpacing = 20;
  float m_xSpacing = 20;
  bool m_enableZTest = true;
  bool m_isActive = false;
  bool m_selectObjectsMode = false;
  bool m_isInternalUndoRedo = false;
  bool m_isDragging = false;
  // Index c + res·r, as the state's HeightMap.
  std::vector<float> m_additiveHeights;
  std::vector<float> m_interpolatedHeights;
  std::vector<float> m_lerpGrid;
  std::optional<std::vector<float>> m_oldHeightmap;
  std::optional<TerrainToolState::Record> m_oldState;
  std::unordered_map<int, int> m_handleToKey;  // by the handle object's instance id
  std::unordered_map<int, VornEngine::Ref<TerrainGridHandle>> m_keyToHandle;
  std::optional<std::vector<int>> m_selectedHandles;
  VornEngine::Ref<VornEngine::SceneObject> m_handlesRoot;
  VornEngine::Ref<TerrainGridHandle> m_pointerOverHandle;
  CachedBicubicInterpolator m_interpolator;
  std::vector<std::unique_ptr<Window>> m_windows;
  QvCommon::InterfaceRef<ITerrainCutoutMaskRenderer> m_cutoutMaskRenderer;
  QvCommon::InterfaceRef<DaRevadi::ICustomSelectionComponent> m_terrainHandlesSelection;
  std::vector<VornEngine::ScopedConnection> m_selectionConnections;  // the handle selection's
  std::vector<VornEngine::ScopedConnection> m_undoConnections;
  std::vector<VornEngine::ScopedConnection> m_externalUndoConnections;  // the terrain data's, during an undo
  VornEngine::ScopedConnection m_editorSelectionChanged;
  VornEngine::RoutineHandle m_pendingExternalUndo;
  bool m_fallbackRegistered = false;
};

}  // namespace Arbelt::QvTerrain
