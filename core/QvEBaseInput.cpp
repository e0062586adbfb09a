#include "core/QvEBaseInput.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"

namespace Arbelt::QvCommon {

bool QvEBaseInput::OpenEditorAction() { return m_editor->Input()->GetKeyDown(OpenEditorKey); }

bool QvEBaseInput::PlayAction() { return m_editor->Input()->GetKeyDown(PlayKey); }

void QvEBaseInput::OnFirstFrame() { m_editor = IOC::Resolve<IQvE>(); }

void QvEBaseInput::OnUpdate() {
  if (!m_editor || m_editor->IsInputFieldActive()) return;
  UpdateOverride();
}

void QvEBaseInput::UpdateOverride() {
  if (OpenEditorAction()) m_editor->SetIsOpened(!m_editor->IsOpened());
  if (m_editor->IsOpened() && PlayAction()) m_editor->SetIsPlaying(!m_editor->IsPlaying());
}

}  // namespace Arbelt::QvCommon
