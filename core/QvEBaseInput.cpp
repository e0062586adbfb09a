/*
 * Polls two keys each frame and flips the matching state of the editor resolved on the first
 * frame.
 */
#include "core/QvEBaseInput.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"

namespace Arbelt::QvCommon {

bool QvEBaseInput::OpenEditorAction() { return UngatedInput()->GetKeyDown(OpenEditorKey); }

bool QvEBaseInput::PlayAction() { return m_editor->Input()->GetKeyDown(PlayKey); }

void QvEBaseInput::OnFirstFrame() { m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>()); }

void QvEBaseInput::OnUpdate() {
  if (!m_editor || m_editor->IsInputFieldActive()) return;
  UpdateOverride();
}

void QvEBaseInput::UpdateOverride() {
  if (OpenEditorAction()) m_editor->SetIsOpened(!m_editor->IsOpened());
  // Read after the toggle, so play follows the new opened state.
  if (m_editor->IsOpened() && PlayAction()) m_editor->SetIsPlaying(!m_editor->IsPlaying());
}

IInput* QvEBaseInput::UngatedInput() {
  // Resolved on each call, so a service registered later takes over.
  if (IInput* registered = IOC::Resolve<IInput>()) return registered;
  return &m_inputLow;
}

}  // namespace Arbelt::QvCommon
