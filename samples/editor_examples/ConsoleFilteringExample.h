#pragma once
// An editor extension that keeps plain log lines out of the editor's console, letting warnings, errors, asserts and
// exceptions through. Key 0 of the main row logs a plain line, key 9 a warning, to try it.

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Connection.h"

namespace Tavrin::Samples {

class ConsoleFilteringExample : public Arbelt::QvCommon::EditorExtension {
 protected:
  void OnEditorExist() override;
  void OnEditorClosed() override;
  void OnUpdate() override;

 private:
  VornEngine::ScopedConnection m_beforeMessage;
};

}  // namespace Tavrin::Samples
