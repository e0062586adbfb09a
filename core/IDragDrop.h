#pragma once
// The editor's single drag-and-drop state: the items being dragged, the control that started the drag, the cursor
// it shows, and the begin, drag and drop broadcasts that drop targets subscribe to while the pointer is over them.

#include <memory>

#include "core/KnownCursor.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEventData.h"

namespace Arbelt::QvCommon {

// Anything boxed can be dragged: scene objects, project items, records of other subsystems. One sequence is made
// per drag, so every window the drag passes over sees the same reference.
using DragItems = std::shared_ptr<const ::Binding::Sequence>;
using DragDropEventHander = VornEngine::Event<VornEngine::UI::PointerEventData&>;

class IDragDrop {
 public:
  virtual ~IDragDrop() = default;

  // ---- Events ----
  virtual DragDropEventHander& BeginDrag() = 0;
  virtual DragDropEventHander& Drag() = 0;
  virtual DragDropEventHander& Drop() = 0;

  // ---- State ----
  // Null while no drag was begun or after the drop or a reset.
  virtual const DragItems& DragObjects() const = 0;
  virtual VornEngine::Object* Source() const = 0;
  // Items set and not empty.
  virtual bool InProgress() const = 0;

  // ---- Operations ----
  // Ends the drag without a drop; the source stays.
  virtual void Reset() = 0;
  virtual void SetCursor(KnownCursor cursorType) = 0;
  // Ignored with null items or while the editor is busy.
  virtual void RaiseBeginDrag(VornEngine::Object* source, DragItems dragItems,
                              VornEngine::UI::PointerEventData& pointerEventData, KnownCursor cursor) = 0;
  virtual void RaiseDrag(VornEngine::UI::PointerEventData& pointerEventData) = 0;
  virtual void RaiseDrop(VornEngine::UI::PointerEventData& pointerEventData) = 0;
};

}  // namespace Arbelt::QvCommon
