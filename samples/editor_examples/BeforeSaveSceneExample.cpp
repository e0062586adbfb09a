#include "samples/editor_examples/BeforeSaveSceneExample.h"

#include "core/IOC.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Delegate.h"

namespace Tavrin::Samples {

using namespace Arbelt::QvCommon;

void BeforeSaveSceneExample::OnEditorExist() {
  EditorExtension::OnEditorExist();
  IQvStudio* editor = IOC::Resolve<IQvStudio>();
  if (editor == nullptr) return;
  // Bound to this component, so a save after it went does not reach it.
  m_beforeSave = editor->BeforeSceneSave().Subscribe(
      VornEngine::Delegate<void(Arbelt::UIControls::CancelArgs&)>::Bind(this, &BeforeSaveSceneExample::OnBeforeSceneSave));
}

void BeforeSaveSceneExample::OnBeforeSceneSave(Arbelt::UIControls::CancelArgs& args) {
  args.Cancel = true;
  // Shown at the end of the frame: a save asked for from a dialog's OK (the save-scene window) comes before that
  // dialog closes, and its close takes every dialog opened above it along.
  RunNextFrame([] {
    if (auto* windows = IOC::Resolve<IWindowManager>())
      windows->MessageBox("Unable to save scene", "Unable to save scene", {});
  });
}

void BeforeSaveSceneExample::OnEditorClosed() {
  EditorExtension::OnEditorClosed();
  m_beforeSave.Reset();
}

}  // namespace Tavrin::Samples
