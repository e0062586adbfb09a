#pragma once
// A rectangle dragged over a scene window that collects the objects inside it.

#include "platform/engine/Bounds.h"
#include "platform/engine/Event.h"
#include "scene_view/BoxSelectionArgs.h"
#include "scene_view/BoxSelectionMethod.h"
#include "scene_view/FilteringArgs.h"

namespace VornEngine::UI {
class Canvas;
}  // namespace VornEngine::UI

namespace Arbelt::QvCommon {

class IBoxSelection;
using BeginBoxSelectionEvent = VornEngine::Event<IBoxSelection*, BeginBoxSelectionArgs&>;
using BoxSelectionFilteringEvent = VornEngine::Event<IBoxSelection*, FilteringArgs&>;
using BoxSelectionEvent = VornEngine::Event<IBoxSelection*, const BoxSelectionArgs&>;

class IBoxSelection {
 public:
  virtual ~IBoxSelection() = default;

  // ---- Events ----
  // Before a drag starts; a listener may cancel it.
  virtual BeginBoxSelectionEvent& Begin() = 0;
  // Once per candidate object; a listener may veto it.
  virtual BoxSelectionFilteringEvent& Filtering() = 0;
  // With the result of a finished drag. Without listeners the result goes to the editor's selection.
  virtual BoxSelectionEvent& Selection() = 0;

  // ---- State ----
  virtual bool IsDragging() const = 0;
  // The rectangle is longer than 25 canvas units.
  virtual bool IsThresholdPassed() const = 0;
  // Screen-space rectangle of the last hit test, z extent 0.
  virtual VornEngine::Bounds SelectionBounds() const = 0;
  virtual VornEngine::UI::Canvas* Canvas() const = 0;
  // Reads the override when it is not 0 (so Vertex only comes through Method), else Method.
  virtual BoxSelectionMethod MethodOverride() const = 0;
  virtual void SetMethodOverride(BoxSelectionMethod value) = 0;
};

}  // namespace Arbelt::QvCommon
