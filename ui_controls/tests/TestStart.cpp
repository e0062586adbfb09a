// What this binary's tests start (testing/TestStart.h).
#include "testing/TestStart.h"

#include "ui_controls/RegisterUIControlsTypes.h"
#include "ui_controls/ResetUIControlsClassEvents.h"

namespace Tavrin::Testing {

void StartLibraries(EngineTest&) {
  Arbelt::UIControls::ResetUIControlsClassEvents();
  Arbelt::UIControls::RegisterUIControlsTypes();
}

}  // namespace Tavrin::Testing
