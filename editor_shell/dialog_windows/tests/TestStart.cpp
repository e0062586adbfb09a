// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "editor_shell/dialog_windows/RegisterEditorShellDialogWindowsTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Arbelt::DaRevadi::RegisterEditorShellDialogWindowsTypes();
}

}  // namespace Tavrin::Testing
