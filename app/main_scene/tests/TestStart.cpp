// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "app/documents/MyNativeFileHandler.h"
#include "app/documents/RegisterDocumentsTypes.h"
#include "app/startup/Startup.h"
#include "testing/EditorTestStart.h"
#include "tools/sculpting/SculptStatus.h"

namespace Tavrin::Testing {

// Running this again in the same process is fine, since RegisterAll may be called repeatedly; the
// documents state is reset only after the types are registered.
void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  Carvix::SculptStatus::Reset();
  MyNativeFileHandler::ResetForTests();
  Startup::RegisterAll();
  ResetDocumentsState();
}

}  // namespace Tavrin::Testing
