// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "core/face_editor/RegisterFaceEditorTypes.h"
#include "testing/EditorTestStart.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest& test) {
  StartEditorLibraries(test);
  MeshTools::RegisterFaceEditorTypes();
}

}  // namespace Tavrin::Testing
