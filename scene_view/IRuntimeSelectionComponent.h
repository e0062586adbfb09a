#pragma once
// The selection side of a scene window: how taps become a selection, which handles it shows for the tools, which
// switches govern picking and the grid, and which transforms the handles act on. Each scene window registers its own
// in its service container.

#include <vector>

#include "platform/engine/Event.h"
#include "scene_view/IScenePivot.h"
#include "scene_view/RuntimeSelectionChangingArgs.h"
#include "scene_view/RuntimeSelectionFilteringArgs.h"

namespace VornEngine {
class Transform;
}  // namespace VornEngine

namespace Arbelt::QvHandles {
class BaseHandle;
class PositionHandle;
class RectTool;
class RotationHandle;
class ScaleHandle;
}  // namespace Arbelt::QvHandles

namespace Arbelt::QvCommon {

class BoxSelection;
class IRuntimeSelection;
class RuntimeWindow;

using RuntimeSelectionFilteringEvent = VornEngine::Event<RuntimeSelectionFilteringArgs&>;
using RuntimeSelectionChangingEvent = VornEngine::Event<RuntimeSelectionChangingArgs&>;
using RuntimeSelectionComponentEvent = VornEngine::Event<>;
using TransformArray = std::vector<VornEngine::Transform*>;

class IRuntimeSelectionComponent : public QvHandles::IScenePivot {
 public:
  // ---- Events ----
  // The collider hits of a tap, nearest first, before they are used.
  virtual RuntimeSelectionFilteringEvent& Filtering() = 0;
  // Before every selection change this component makes; a listener may edit the objects or veto.
  virtual RuntimeSelectionChangingEvent& SelectionChanging() = 0;
  virtual RuntimeSelectionComponentEvent& SelectionChanged() = 0;

  // ---- Handles (null when the window has none) ----
  virtual QvHandles::PositionHandle* PositionHandle() const = 0;
  virtual QvHandles::RotationHandle* RotationHandle() const = 0;
  virtual QvHandles::ScaleHandle* ScaleHandle() const = 0;
  virtual QvHandles::RectTool* RectTool() const = 0;
  // Shown for the custom tool.
  virtual QvHandles::BaseHandle* CustomHandle() const = 0;
  virtual void SetCustomHandle(QvHandles::BaseHandle* value) = 0;
  virtual QvCommon::BoxSelection* BoxSelection() const = 0;

  // ---- Switches ----
  // A handle is shown for its tool only while its flag is on; a flag reads false without its handle.
  virtual bool IsPositionHandleEnabled() const = 0;
  virtual void SetIsPositionHandleEnabled(bool value) = 0;
  virtual bool IsRotationHandleEnabled() const = 0;
  virtual void SetIsRotationHandleEnabled(bool value) = 0;
  virtual bool IsScaleHandleEnabled() const = 0;
  virtual void SetIsScaleHandleEnabled(bool value) = 0;
  virtual bool IsRectToolEnabled() const = 0;
  virtual void SetIsRectToolEnabled(bool value) = 0;
  virtual bool IsBoxSelectionEnabled() const = 0;
  virtual void SetIsBoxSelectionEnabled(bool value) = 0;
  virtual bool IsSelectionVisible() const = 0;
  virtual void SetIsSelectionVisible(bool value) = 0;
  virtual bool CanSelect() const = 0;
  virtual void SetCanSelect(bool value) = 0;
  virtual bool CanSelectAll() const = 0;
  virtual void SetCanSelectAll(bool value) = 0;

  // ---- Grid ----
  virtual float SizeOfGrid() const = 0;
  virtual void SetSizeOfGrid(float value) = 0;
  virtual bool IsGridVisible() const = 0;
  virtual void SetIsGridVisible(bool value) = 0;
  virtual bool IsGridEnabled() const = 0;
  virtual void SetIsGridEnabled(bool value) = 0;
  virtual bool GridZTest() const = 0;
  virtual void SetGridZTest(bool value) = 0;

  // ---- Window and selection ----
  virtual RuntimeWindow* Window() const = 0;
  // The override when one is set, else the editor's selection.
  virtual IRuntimeSelection* Selection() const = 0;
  virtual void SetSelection(IRuntimeSelection* value) = 0;
  // The selected transforms the handles may move, the active one first; empty when nothing is selected.
  virtual TransformArray GetHandleTargets() const = 0;
};

}  // namespace Arbelt::QvCommon
