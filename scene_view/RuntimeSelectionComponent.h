#pragma once
// The selection of one scene window: a tap picks the UI element, renderer or collider under the pointer (repeated
// taps step through stacked objects), select-all and finished box selections go through the same veto-able change,
// and the grid follows the window's settings. The move, rotate and scale handles, the rectangle tool and an optional
// custom handle show for their tool whenever something transformable is selected. It holds the camera's orbit pivot and a secondary
// pivot as two child objects (the scene camera derives from it) and registers itself in the window's service
// container.

#include <array>
#include <memory>
#include <vector>

#include "core/QvEComponent.h"
#include "core/RuntimeTool.h"
#include "handles/BaseHandle.h"
#include "handles/PositionHandle.h"
#include "handles/RectTool.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/RaycastResult.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/FilteringArgs.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/OutlineManager.h"
#include "scene_view/PickCycling.h"
#include "scene_view/SceneGrid.h"
#include "scene_view/SelectionPicker.h"

namespace Arbelt::QvCommon {

// The interface is a virtual base so that the scene camera, which derives from this class and also implements its own
// interface extending this one, holds one copy that these members implement.
class RuntimeSelectionComponent : public QvEComponent, public virtual IRuntimeSelectionComponent {
 public:
  // How a tap finds objects.
  enum class SelectionMode : int { UseColliders = 0, UseRenderers = 1, UseRenderersBeforeColliders = 2 };

  // ---- Events ----
  RuntimeSelectionFilteringEvent& Filtering() override { return m_filtering; }
  RuntimeSelectionChangingEvent& SelectionChanging() override { return m_selectionChanging; }
  RuntimeSelectionComponentEvent& SelectionChanged() override { return m_selectionChanged; }

  // ---- IScenePivot: the camera looks at the pivot; the focus forms do nothing here ----
  VornEngine::Vector3 Pivot() const override;
  void SetPivot(const VornEngine::Vector3& value) override;
  VornEngine::Vector3 SecondaryPivot() const override;
  void SetSecondaryPivot(const VornEngine::Vector3& value) override;
  VornEngine::Vector3 CameraPosition() const override;
  void SetCameraPosition(const VornEngine::Vector3& value) override;
  bool IsOrthographic() const override;
  void SetIsOrthographic(bool value) override;
  float OrthographicSize() const override;
  void SetOrthographicSize(float value) override;
  void Focus() override {}
  void Focus(VornEngine::Transform*) override {}
  void Focus(QvHandles::FocusMode) override {}
  void Focus(const VornEngine::Vector3&, float) override {}
  void SetCameraPositionAndPivot(const VornEngine::Vector3& position, const VornEngine::Vector3& pivot) override;
  void SetCameraPositionAndRotation(const VornEngine::Vector3&, const VornEngine::Vector3&) override {}
  VornEngine::Transform* PivotTransform() const { return m_pivot.Get(); }
  VornEngine::Transform* SecondaryPivotTransform() const { return m_secondaryPivot.Get(); }

  // ---- Switches ----
  bool IsSelectionVisible() const override { return m_isSelectionVisible; }
  void SetIsSelectionVisible(bool value) override { m_isSelectionVisible = value; }
  bool CanSelect() const override { return m_canSelect; }
  void SetCanSelect(bool value) override { m_canSelect = value; }
  bool CanSelectAll() const override { return m_canSelectAll; }
  void SetCanSelectAll(bool value) override { m_canSelectAll = value; }
  bool CanSelectExposedOnly() const { return m_canSelectExposedOnly; }
  void SetCanSelectExposedOnly(bool value) { m_canSelectExposedOnly = value; }
  SelectionMode GetSelectionMode() const { return m_selectionMode; }
  void SetSelectionMode(SelectionMode value) { m_selectionMode = value; }

  // ---- Handles (each found among the children when not set; an absent one is skipped) ----
  QvHandles::PositionHandle* PositionHandle() const override { return m_positionHandle.Get(); }
  QvHandles::RotationHandle* RotationHandle() const override { return m_rotationHandle.Get(); }
  QvHandles::ScaleHandle* ScaleHandle() const override { return m_scaleHandle.Get(); }
  QvHandles::RectTool* RectTool() const override { return m_rectTool.Get(); }
  QvHandles::BaseHandle* CustomHandle() const override { return m_customHandle.Get(); }
  // Shown for the custom tool.
  void SetCustomHandle(QvHandles::BaseHandle* value) override;
  // An enabled flag reads false without its handle.
  bool IsPositionHandleEnabled() const override { return m_isPositionHandleEnabled && m_positionHandle; }
  void SetIsPositionHandleEnabled(bool value) override;
  bool IsRotationHandleEnabled() const override { return m_isRotationHandleEnabled && m_rotationHandle; }
  void SetIsRotationHandleEnabled(bool value) override;
  bool IsScaleHandleEnabled() const override { return m_isScaleHandleEnabled && m_scaleHandle; }
  void SetIsScaleHandleEnabled(bool value) override;
  bool IsRectToolEnabled() const override { return m_isRectToolEnabled && m_rectTool; }
  void SetIsRectToolEnabled(bool value) override;

  // ---- Box selection (found among the children when not set) ----
  QvCommon::BoxSelection* BoxSelection() const override { return m_boxSelection.Get(); }
  // Reads false without a box selection; the box selection is enabled exactly while the flag is on.
  bool IsBoxSelectionEnabled() const override { return m_isBoxSelectionEnabled && m_boxSelection; }
  void SetIsBoxSelectionEnabled(bool value) override;

  // ---- Grid (0.5 and no effect without a grid) ----
  SceneGrid* Grid() const { return m_grid.Get(); }
  float SizeOfGrid() const override;
  void SetSizeOfGrid(float value) override;
  bool IsGridVisible() const override { return m_isGridVisible; }
  void SetIsGridVisible(bool value) override;
  bool IsGridEnabled() const override { return m_isGridEnabled; }
  void SetIsGridEnabled(bool value) override;
  bool GridZTest() const override { return m_gridZTest; }
  void SetGridZTest(bool value) override;

  // ---- Window and selection ----
  RuntimeWindow* Window() const override { return QvEComponent::Window(); }
  IRuntimeSelection* Selection() const override;
  // Setting the editor's own selection drops the override.
  void SetSelection(IRuntimeSelection* value) override;
  TransformArray GetHandleTargets() const override;
  virtual TransformArray GetTargets() const { return GetHandleTargets(); }
  virtual bool CanSelectObject(const VornEngine::SceneObject* object) const;
  virtual bool CanTransformObject(const VornEngine::SceneObject* object) const;
  SelectionPicker* Picker() const { return m_selectionPicker.get(); }

  // ---- Picking and selecting (called by the input drivers) ----
  // Picks under the window pointer: UI first, then renderers or colliders by the selection mode.
  virtual void SelectGO(bool multiselect, bool allowUnselect, bool depthTest);
  // Selects one object; with multiselect it is toggled into (or, without allowUnselect, to the front of) the
  // selection.
  virtual void SelectGO(bool multiselect, bool allowUnselect, VornEngine::SceneObject* object);
  virtual void SelectAll();
  // Moves the selection by one offset that puts the first selected object on the grid; one undo step.
  virtual void SnapToGrid();
  // The objects a finished box selection found.
  void BoxSelect(const std::vector<VornEngine::SceneObject*>& objects, bool multiselect);

  // ---- Queries the picking uses ----
  // Active UI ray casters that are not part of the editor runtime itself.
  virtual std::vector<VornEngine::UI::BaseRaycaster*> FindRaycasters() const;
  // Front to back; the list is reused by every call.
  virtual const std::vector<VornEngine::UI::RaycastResult>& RaycastUIObjects();
  // The registered owners of UI elements with a corner inside the box selection's rectangle, each once in the order
  // found; the list is reused by every call.
  virtual const std::vector<VornEngine::SceneObject*>& BoxcastUIObjects();
  // Selectable collider hits under the pointer, fewest ancestors first.
  virtual std::vector<VornEngine::RaycastHit> Raycast3DObjects() const;
  // The selectable renderer drawn under the pointer, fewest ancestors first.
  virtual std::vector<VornEngine::Renderer*> PickRenderers() const;
  // Nearest first, then the Filtering listeners; with the depth test only the nearest hit's ancestor line stays.
  std::vector<VornEngine::RaycastHit> FilterHits(std::vector<VornEngine::RaycastHit> hits, bool depthTest);

 protected:
  // ---- Engine steps ----
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;

 private:
  // Subscribes to the editor's selection once it exists, and shows it.
  void FollowEditorSelection();

  // ---- Selecting ----
  // The next-hit choice among the candidates, when it passes CanSelectObject; else null.
  template <class Hit, class ObjectOf>
  VornEngine::SceneObject* Choose(const std::vector<Hit>& candidates, ObjectOf objectOf, bool multiselect);
  template <class Hit, class ObjectOf>
  void ChooseAndSelect(const std::vector<Hit>& candidates, ObjectOf objectOf, bool multiselect, bool allowUnselect);
  // The renderer pick under the pointer, selected when the listeners leave a selection; false otherwise.
  bool TrySelectRenderer(bool multiselect, bool allowUnselect);
  // The selection a pick of the object proposes, after the changing step; false when it is not to be applied.
  bool ProposeSelection(bool multiselect, bool allowUnselect, VornEngine::SceneObject* object, ObjectArray& result);
  // The changing step: Root mode, then the listeners. False when vetoed.
  bool RaiseSelectionChanging(ObjectArray& proposal);
  void UpdateSelection(const ObjectArray& result, bool multiselect);
  void OnObjectFilter(FilteringArgs& args) const;

  // ---- Handles ----
  struct HandleSlot {
    QvHandles::BaseHandle* handle;
    RuntimeTool tool;
    bool enabled;
  };
  std::array<HandleSlot, 5> HandleSlots() const;
  RuntimeTool CurrentTool() const;
  void FindHandles();
  void SubscribeDrag(QvHandles::BaseHandle& handle, std::vector<VornEngine::ScopedConnection>& connections);
  // True when there was anything to give.
  bool GiveHandleTargets(QvHandles::BaseHandle& handle) const;
  void SetIsHandleEnabled(bool& flag, bool value, QvHandles::BaseHandle* handle, RuntimeTool tool);
  void ApplyGridSize();
  void ApplyGridSnapping();
  void HideHandles();
  void OnRuntimeToolChanged();
  void UpdateHandlesState();
  void OnBeforeDrag();
  void OnDrop();

  // ---- Notifications ----
  void OnEditorSelectionChanged(const ObjectArray& previous);
  void OnOverrideSelectionChanged(const ObjectArray& previous);
  void HandleRuntimeSelectionChange(const IRuntimeSelection& selection, const ObjectArray& unselected);

  RuntimeSelectionFilteringEvent m_filtering;
  RuntimeSelectionChangingEvent m_selectionChanging;
  RuntimeSelectionComponentEvent m_selectionChanged;
  VornEngine::Ref<OutlineManager> m_outlineManager;
  VornEngine::Ref<QvHandles::PositionHandle> m_positionHandle;
  VornEngine::Ref<QvHandles::RotationHandle> m_rotationHandle;
  VornEngine::Ref<QvHandles::ScaleHandle> m_scaleHandle;
  VornEngine::Ref<QvHandles::RectTool> m_rectTool;
  VornEngine::Ref<QvHandles::BaseHandle> m_customHandle;
  VornEngine::Ref<QvCommon::BoxSelection> m_boxSelection;
  VornEngine::Ref<SceneGrid> m_grid;
  VornEngine::Ref<VornEngine::Transform> m_pivot;
  VornEngine::Ref<VornEngine::Transform> m_secondaryPivot;
  bool m_isPositionHandleEnabled = true;
  bool m_isRotationHandleEnabled = true;
  bool m_isScaleHandleEnabled = true;
  bool m_isRectToolEnabled = true;
  bool m_isBoxSelectionEnabled = true;
  bool m_isSelectionVisible = true;
  bool m_canSelect = true;
  bool m_canSelectAll = true;
  bool m_canSelectExposedOnly = true;
  std::unique_ptr<SelectionPicker> m_selectionPicker;
  PickCycling m_pickCycling;
  SelectionMode m_selectionMode = SelectionMode::UseColliders;
  bool m_isGridVisible = true;
  bool m_isGridEnabled = false;
  bool m_gridZTest = true;
  IRuntimeSelection* m_selectionOverride = nullptr;
  std::vector<VornEngine::UI::RaycastResult> m_uiRaycastResults;
  std::vector<VornEngine::SceneObject*> m_uiBoxcastResults;
  VornEngine::ScopedConnection m_editorSelectionChanged;
  VornEngine::ScopedConnection m_overrideSelectionChanged;
  VornEngine::ScopedConnection m_toolChanged;
  VornEngine::ScopedConnection m_boxSelectionFiltering;
  std::vector<VornEngine::ScopedConnection> m_handleDragConnections;
  std::vector<VornEngine::ScopedConnection> m_customHandleDragConnections;
  bool m_wasUnitSnappingEnabled = false;
};

}  // namespace Arbelt::QvCommon
