/*
 * Applies the target frame rate and turns off automatic physics stepping once, on the first frame,
 * and passes two questions about on-screen messages on to Toast.
 */
#include "app/editing_screen/DynamicTargetFrames.h"

#include "core/Toast.h"
#include "platform/engine/Application.h"
#include "platform/physics/Physics.h"

namespace Tavrin {

bool DynamicTargetFrames::ToastShown() { return Arbelt::QvCommon::Toast::ToastShown(); }

bool DynamicTargetFrames::LongRunningTaskShown() { return Arbelt::QvCommon::Toast::LongRunningTaskRunning(); }

void DynamicTargetFrames::OnFirstFrame() {
  VornEngine::Application::SetTargetFrameRate(TargetFrames);
  VornEngine::Physics::SetAutoSimulation(false);
}

}  // namespace Tavrin
