/*
 * Declares the callbacks through which a drop target follows a drag, from its beginning to the
 * drop.
 */
#pragma once
// What receives a drag that passes over it.

#include "core/IDragDrop.h"

namespace Arbelt::QvCommon {

class IDragDropTarget {
 public:
  virtual ~IDragDropTarget() = default;

  // The items arrive as a const reference, so a target has no null case to handle, unlike with
  // IDragDrop::DragObjects.
  virtual void BeginDrag(const ::Binding::Sequence& dragObjects, VornEngine::UI::PointerEventData& eventData) = 0;
  virtual void DragEnter(const ::Binding::Sequence& dragObjects, VornEngine::UI::PointerEventData& eventData) = 0;
  virtual void DragLeave(VornEngine::UI::PointerEventData& eventData) = 0;
  virtual void Drag(const ::Binding::Sequence& dragObjects, VornEngine::UI::PointerEventData& eventData) = 0;
  virtual void Drop(const ::Binding::Sequence& dragObjects, VornEngine::UI::PointerEventData& eventData) = 0;
};

}  // namespace Arbelt::QvCommon
