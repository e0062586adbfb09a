#include "editor_shell/EditorExtension.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IQvEState.h"

namespace Arbelt::QvCommon {

void EditorExtension::OnCreate() {
  IQvEState* state = IOC::Resolve<IQvEState>();
  if (!state) return;
  if (state->IsCreated()) {
    Exist(IOC::Resolve<IQvE>());
  } else {
    m_created = state->Created().Subscribe([this](IQvE* editor) { Exist(editor); });
  }
}

void EditorExtension::Exist(IQvE* editor) {
  OnEditorExist();
  m_editor = InterfaceRef<IQvE>(editor);
  if (!editor) return;
  m_openedChanged = editor->IsOpenedChanged().Subscribe([this] {
    if (IQvE* live = m_editor.Get(); live && live->IsOpened()) {
      OnInit();
    } else {
      OnEditorClosed();
    }
  });
  if (editor->IsOpened()) OnInit();
}

void EditorExtension::OnDestroy() {
  m_openedChanged.Reset();
  m_created.Reset();
}

}  // namespace Arbelt::QvCommon
