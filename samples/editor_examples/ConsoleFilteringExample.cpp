#include "samples/editor_examples/ConsoleFilteringExample.h"

#include "core/IOC.h"
#include "core/Tapwell.h"
#include "editor_shell/IRuntimeConsole.h"
#include "platform/engine/Debug.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::ConsoleLogCancelArgs;
using Arbelt::DaRevadi::IRuntimeConsole;

void ConsoleFilteringExample::OnEditorExist() {
  EditorExtension::OnEditorExist();
  auto* console = Arbelt::QvCommon::IOC::Resolve<IRuntimeConsole>();
  if (console == nullptr) return;
  m_beforeMessage = console->BeforeMessageAdded().Subscribe([](IRuntimeConsole*, ConsoleLogCancelArgs& args) {
    if (args.LogEntry()->LogType() == VornEngine::LogType::Log) args.SetCancel(true);
  });
}

void ConsoleFilteringExample::OnEditorClosed() {
  EditorExtension::OnEditorClosed();
  m_beforeMessage.Reset();
}

void ConsoleFilteringExample::OnUpdate() {
  if (Arbelt::QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::Alpha0)) {
    VornEngine::Debug::Log("Log");
  } else if (Arbelt::QvCommon::Tapwell::GetKeyDown(VornEngine::KeyCode::Alpha9)) {
    VornEngine::Debug::LogWarning("Warning");
  }
}

}  // namespace Tavrin::Samples
