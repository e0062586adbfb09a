// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "platform/plykit/RegisterPlykitTypes.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "testing/MeshModifierDouble.h"
#include "ui_controls/ResetUIControlsClassEvents.h"

namespace Tavrin::Testing {

// Resets the UI control class events first, then registers the plykit types, the scene view types
// and the mesh modifier double, in that order.
void StartLibraries(EngineTest&) {
  Arbelt::UIControls::ResetUIControlsClassEvents();
  Plykit::RegisterPlykitTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  MeshModifierDouble::Register();
}

}  // namespace Tavrin::Testing
