#pragma once
// An editor extension that refuses every scene save and says so in a message box: how outside code vetoes a step
// of the editor through its cancellable events.

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"
#include "ui_controls/CancelArgs.h"

namespace Tavrin::Samples {

class BeforeSaveSceneExample : public Arbelt::QvCommon::EditorExtension {
 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;

 private:
  void OnBeforeSceneSave(Arbelt::UIControls::CancelArgs& args);

  // Taken off the editor it went on, also when that editor went first.
  VornEngine::ScopedConnection m_beforeSave;
};

}  // namespace Tavrin::Samples
