/*
 * Polls the pointer in OnUpdate and forwards it to the bound gizmo. A press calls BeginDrag at
 * once, while a release only sets m_endDrag, which the next OnUpdate or OnDestroy turns into
 * EndDrag. The editor, reached through the gizmo, supplies the input, so both actions report false
 * until Bind has found one.
 */
#include "scene_view/BaseGizmoInput.h"

#include "core/IInput.h"
#include "core/IQvE.h"
#include "core/ITouchInput.h"
#include "scene_view/BaseGizmo.h"

namespace Arbelt::QvCommon {

void BaseGizmoInput::SetGizmo(BaseGizmo* gizmo) {
  m_gizmo = gizmo;
  m_editor = InterfaceRef<IQvE>(gizmo ? gizmo->Editor() : nullptr);
}

void BaseGizmoInput::Bind() {
  if (!m_gizmo) m_gizmo = GetComponent<BaseGizmo>();
  if (m_gizmo) m_editor = InterfaceRef<IQvE>(m_gizmo->Editor());
}

// ---- Engine steps ----

void BaseGizmoInput::OnFirstFrame() { Bind(); }

void BaseGizmoInput::OnEnable() {
  Bind();
  if (m_gizmo && m_editor && BeginDragAction()) m_gizmo->BeginDrag();
}

void BaseGizmoInput::OnUpdate() {
  if (!m_gizmo) {
    Destroy(this);
    return;
  }
  // The pending end goes first, so that a press on the frame right after a release finds the old
  // drag closed.
  if (m_endDrag) {
    m_gizmo->EndDrag();
    m_endDrag = false;
  }
  if (BeginDragAction()) {
    m_gizmo->BeginDrag();
  } else if (EndDragAction()) {
    m_endDrag = true;
  }
}

void BaseGizmoInput::OnDestroy() {
  // An end still pending here has no later OnUpdate to serve it.
  if (m_endDrag && m_gizmo) m_gizmo->EndDrag();
  m_endDrag = false;
}

// ---- Actions ----

bool BaseGizmoInput::BeginDragAction() {
  if (!m_editor) return false;
  IInput* input = m_editor->Input();
  ITouchInput* touch = m_editor->TouchInput();
  return input && input->GetPointerDown(0) && (!touch || touch->TouchCount() < 2);
}

bool BaseGizmoInput::EndDragAction() {
  if (!m_editor) return false;
  IInput* input = m_editor->Input();
  ITouchInput* touch = m_editor->TouchInput();
  return (input && input->GetPointerUp(0)) || (touch && touch->TouchCount() > 1);
}

}  // namespace Arbelt::QvCommon
