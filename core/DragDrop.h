/*
 * Holds the state of a drag and the three events that announce it. A drag source calls the Raise
 * methods, subscribers receive only the pointer data, and they read the items and the source back
 * from the service while handling the event. The state is plain members without locking, so the
 * calls belong on one thread.
 */
#pragma once
// The editor runtime's drag-and-drop service.

#include "core/IDragDrop.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Ref.h"

namespace Arbelt::QvCommon {

class IQvE;

class DragDrop : public IDragDrop {
 public:
  explicit DragDrop(IQvE* editor) : m_editor(editor) {}

  // ---- Events ----
  DragDropEventHander& BeginDrag() override { return m_beginDrag; }
  DragDropEventHander& Drag() override { return m_drag; }
  DragDropEventHander& Drop() override { return m_drop; }

  // ---- State ----
  const DragItems& DragObjects() const override { return m_dragObjects; }
  // The first item; empty when there is none.
  Reflection::Value DragObject() const;
  VornEngine::Object* Source() const override { return m_source.Get(); }
  bool InProgress() const override { return m_dragObjects && m_dragObjects->Count() > 0; }

  // ---- Operations ----
  void Reset() override;
  void SetCursor(KnownCursor cursorType) override;
  void RaiseBeginDrag(VornEngine::Object* source, DragItems dragItems,
                      VornEngine::UI::PointerEventData& pointerEventData, KnownCursor cursor) override;
  void RaiseDrag(VornEngine::UI::PointerEventData& pointerEventData) override;
  void RaiseDrop(VornEngine::UI::PointerEventData& pointerEventData) override;

 private:
  void ResetCursor();

  // The key this service holds the cursor by; compared only.
  const char m_cursorLocker = 0;
  // The type the cursor helper last accepted; SetCursor skips a request that matches it, and None
  // stands for no cursor held.
  KnownCursor m_currentCursorType = KnownCursor::None;
  DragDropEventHander m_beginDrag;
  DragDropEventHander m_drag;
  DragDropEventHander m_drop;
  // Null before the first drag and again after RaiseDrop or Reset, so check InProgress before
  // dereferencing it.
  DragItems m_dragObjects;
  VornEngine::Ref<VornEngine::Object> m_source;
  InterfaceRef<IQvE> m_editor;
};

}  // namespace Arbelt::QvCommon
