/*
 * Carries a drag from RaiseBeginDrag through RaiseDrag to RaiseDrop or Reset, broadcasting the
 * pointer data while the items, their source and the cursor sit in members. The item list doubles
 * as the state: null or empty means no drag, and RaiseDrag and RaiseDrop then do nothing.
 */
#include "core/DragDrop.h"

#include "core/CursorHelper.h"
#include "core/IQvE.h"

namespace Arbelt::QvCommon {

Reflection::Value DragDrop::DragObject() const {
  if (!InProgress()) return {};
  return m_dragObjects->At(0);
}

void DragDrop::Reset() {
  m_dragObjects = nullptr;
  ResetCursor();
}

void DragDrop::SetCursor(KnownCursor cursorType) {
  if (cursorType == m_currentCursorType || !m_editor) return;
  // Recorded only when the helper accepts the change, so a refused request is tried again on the
  // next call.
  if (m_editor->CursorHelper()->SetCursor(&m_cursorLocker, cursorType)) m_currentCursorType = cursorType;
}

void DragDrop::ResetCursor() {
  if (m_editor) m_editor->CursorHelper()->ResetCursor(&m_cursorLocker);
  m_currentCursorType = KnownCursor::None;
}

void DragDrop::RaiseBeginDrag(VornEngine::Object* source, DragItems dragItems,
                              VornEngine::UI::PointerEventData& pointerEventData, KnownCursor cursor) {
  if (!dragItems || (m_editor && m_editor->IsBusy())) return;
  // Forgets the last cursor, so that the same-type shortcut in SetCursor cannot skip this drag's
  // request.
  m_currentCursorType = KnownCursor::None;
  m_source = source;
  m_dragObjects = std::move(dragItems);
  if (cursor != KnownCursor::None) SetCursor(cursor);
  m_beginDrag.Raise(pointerEventData);
}

void DragDrop::RaiseDrag(VornEngine::UI::PointerEventData& pointerEventData) {
  if (InProgress()) m_drag.Raise(pointerEventData);
}

void DragDrop::RaiseDrop(VornEngine::UI::PointerEventData& pointerEventData) {
  if (!InProgress()) return;
  // Handlers still see the items and the source.
  m_drop.Raise(pointerEventData);
  ResetCursor();
  m_dragObjects = nullptr;
  m_source = nullptr;
}

}  // namespace Arbelt::QvCommon
