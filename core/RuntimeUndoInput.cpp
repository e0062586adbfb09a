/*
 * Polls the two key combinations on each update and passes a press on to the editor's undo
 * service. OnCreate resolves the editor; without one OnUpdate returns early, so the key tests use
 * m_editor unchecked.
 */
#include "core/RuntimeUndoInput.h"

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/Debug.h"

namespace Arbelt::QvCommon {

bool RuntimeUndoInput::UndoAction() {
  IInput& input = *m_editor->Input();
  return input.GetKeyDown(UndoKey) && input.GetKey(RuntimeModifierKey);
}

bool RuntimeUndoInput::RedoAction() {
  IInput& input = *m_editor->Input();
  return input.GetKeyDown(RedoKey) && input.GetKey(RuntimeModifierKey);
}

void RuntimeUndoInput::OnCreate() {
  m_editor = IOC::Resolve<IQvE>();
  if (!m_editor) VornEngine::Debug::LogError("m_rte is null");
  m_instance = this;
}

void RuntimeUndoInput::OnDestroy() {
  // An older instance that goes away must not unregister a newer one.
  if (m_instance.Get() == this) m_instance = nullptr;
}

void RuntimeUndoInput::OnUpdate() {
  if (!m_editor) return;
  if (UndoAction()) {
    m_editor->Undo()->Undo();
  } else if (RedoAction()) {
    m_editor->Undo()->Redo();
  }
}

}  // namespace Arbelt::QvCommon
