/*
 * Polls the pointer once a frame and turns the answers of the action methods into calls on the
 * handle. The editor reached through the handle supplies the input, so it is taken whenever a
 * handle is set, on enable, and again on the first frame if still empty. Without an editor the
 * base actions answer false and no drag begins.
 */
#include "handles/BaseHandleInput.h"

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/ITouchInput.h"
#include "core/RuntimeTools.h"
#include "handles/BaseHandle.h"

namespace Arbelt::QvHandles {

void BaseHandleInput::SetHandle(BaseHandle* handle) {
  m_handle = handle;
  TakeEditor();
}

void BaseHandleInput::TakeEditor() {
  if (m_handle) m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(m_handle->Editor());
}

// ---- Engine steps ----

void BaseHandleInput::OnEnable() {
  if (!m_handle) m_handle = GetComponent<BaseHandle>();
  TakeEditor();
  if (m_handle && BeginDragAction()) m_handle->BeginDrag();
}

void BaseHandleInput::OnFirstFrame() {
  if (!m_editor) TakeEditor();
}

void BaseHandleInput::OnUpdate() {
  // With no handle left there is nothing to drive, so the component removes itself; the return
  // keeps the lines below from using the empty reference.
  if (!m_handle) {
    Destroy(this);
    return;
  }
  if (!m_handle->Enabled()) return;
  if (BeginDragAction()) {
    m_handle->BeginDrag();
  } else if (EndDragAction()) {
    m_handle->EndDrag();
  }
  if (m_handle->IsDragging()) m_handle->SetUnitSnapping(UnitSnappingAction());
}

// ---- Actions ----

bool BaseHandleInput::BeginDragAction() const {
  QvCommon::IQvE* editor = Editor();
  return editor && editor->Input()->GetPointerDown(0) && editor->TouchInput()->TouchCount() < 2;
}

bool BaseHandleInput::EndDragAction() const {
  QvCommon::IQvE* editor = Editor();
  return editor && (editor->Input()->GetPointerUp(0) || editor->TouchInput()->TouchCount() > 1);
}

bool BaseHandleInput::UnitSnappingAction() const {
  QvCommon::IQvE* editor = Editor();
  return editor && editor->Tools()->UnitSnapping();
}

}  // namespace Arbelt::QvHandles
