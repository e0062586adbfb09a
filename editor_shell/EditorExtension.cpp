#include "editor_shell/EditorExtension.h"

#include "core/IOC.h"
#include "core/IQvEState.h"

namespace Arbelt::QvCommon {

void EditorExtension::OnCreate() {
  IQvEState* state = IOC::Resolve<IQvEState>();
  if (!state) return;
  if (state->IsCreated()) {
    OnEditorExist();
  } else {
    m_created = state->Created().Subscribe([this](IQvE*) { OnEditorExist(); });
  }
}

void EditorExtension::OnDestroy() { m_created.Reset(); }

}  // namespace Arbelt::QvCommon
